/*
 * Forwards the flag to f_独显弹窗, or does nothing without an interface.
 */
#include "frontend/windows/sole_window.h"

#include "survival_ui/the_ui.h"

void SetSoleWindowShown(bool shown) {
  if (const auto interface = Thornvale::TheUI::Instance()) interface->f_独显弹窗(shown);
}
