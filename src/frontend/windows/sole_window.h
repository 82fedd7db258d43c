#pragma once

/// Has the survival interface, if the scene has one, step back and stop time for a window, or come forward again.
void SetSoleWindowShown(bool shown);
