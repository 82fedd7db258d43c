// The shelter must run as fast as the wilds, and draw as fast as the renderer's own sample view.

#include "budget.h"
#include "data/save/player_data.h"
#include "rates.h"
#include "support/fixture.h"

namespace {

double ShelterSpeed() {
  support::PrepareProcess();
  support::LoadScene("避难所");
  return SceneSpeed();
}

/// The starting view with the interface, at noon, when the sun casts shadows.
double ShelterPictures() {
  constexpr float kNoon = 12;
  constexpr float kDawnSeconds = 5;
  PrepareToDraw();
  support::LoadScene("避难所");
  Thornvale::PlayerData::Get()->day_time = kNoon;
  support::StepSeconds(kDawnSeconds);
  return PictureRate();
}

const Budget kShelterSpeed("shelter_speed", AtLeast(20), ShelterSpeed);
const Budget kShelterPictures("fps_shelter", AtLeast(30), ShelterPictures);

}  // namespace
