/*
 * Decides after each frame whether a picture is due, and draws one if so. Interruptions are looked
 * at first, because they tell whether the play is covered and its clock must pause. The start, the
 * end and the timed pictures are saved at once, while candidates for the middle wait in memory
 * until EndLevel knows how long the play took.
 */
#include "tools/autoplay/photographer.h"

#include <fmt/core.h>

#include "engine/render/image_io.h"
#include "tools/autoplay/pilot.h"

namespace zestivo::autoplay {
namespace {

/// A finished game stays for half a second.
constexpr double kSecondsAfterFinish = 0.4;
/// Each candidate for the middle is this much later than the one before.
constexpr double kCandidateSpacing = 1.35;

/// Long enough for it to have come in, and over before the pilot touches it.
double SettlingSeconds(const Interruption* subject) { return Pilot::GlanceSeconds(subject) - 0.05; }

/// Adds to a count of seconds, and says whether that took it past the mark.
bool Passes(double& count, double seconds, double mark) {
  // True for one frame only: with a mark of 0.4, a count going from 0.3 to 0.5 passes it, and the
  // next frame does not.
  const bool wasShort = count < mark;
  count += seconds;
  return wasShort && count >= mark;
}

}  // namespace

Photographer::Photographer(Renderer& renderer, Settings settings)
    : _renderer(renderer), _settings(std::move(settings)) {
  // Reads the member, since the parameter has been moved from.
  create_directories(_settings.folder);
}

void Photographer::Observe(double seconds, const LevelWatch* level) {
  if (level) _prefix = fmt::format("{:03}-{}", level->Report().level, level->Report().id);
  ObserveInterruptions(seconds);
  if (!level) return;

  if (level->Outcome()) {
    ObserveEnd(seconds, *level->Outcome());
  } else if (!_isPlayCovered) {
    ObservePlay(seconds);
  }
  if (_settings.interval && Passes(_roll.seconds, seconds, *_settings.interval * (_roll.timedPictures + 1))) {
    // Counts the marks that a long frame jumped over. With an interval of 2, going from 1.9 to 6.9
    // seconds saves one picture and sets the count to 3, so the next is due at 8.
    _roll.timedPictures = static_cast<int>(_roll.seconds / *_settings.interval);
    Save(Take(), fmt::format("t{:06.2f}", _roll.seconds));
  }
}

void Photographer::EndLevel(const LevelReport& report) {
  // Call EndLevel before observing the next level, because these pictures are saved under the
  // current prefix. The time that interruptions have been in view is kept, so one that lasts into
  // the next level is not taken twice.
  SaveMiddle();
  if (report.result == Result::Stuck) Save(Take(), "stuck");
  _roll = {};
}

void Photographer::ObserveInterruptions(double seconds) {
  _isPlayCovered = false;
  for (const Interruption& interruption : Interruptions()) {
    if (!interruption.isPresent()) {
      // Forgotten once it goes, so its return is photographed anew. One that is merely covered
      // keeps its count, which pauses.
      _secondsInView.erase(interruption.name);
    } else if (!_isPlayCovered) {
      _isPlayCovered = !interruption.isOptional;
      if (Passes(_secondsInView[interruption.name], seconds, SettlingSeconds(&interruption))) {
        Save(Take(), std::string(interruption.name));
      }
    }
  }
}

void Photographer::ObservePlay(double seconds) {
  auto& candidates = _roll.candidatesForMiddle;
  const bool isStart = candidates.empty();
  const double due = isStart ? SettlingSeconds(nullptr) : candidates.rbegin()->first * kCandidateSpacing;
  if (!Passes(_roll.secondsInPlay, seconds, due)) return;

  // With candidates up to 10 seconds, the next is due at 13.5. The middle can then no longer lie
  // before 6.75, so those earlier than 5 are dropped. This keeps the bitmaps in memory to a few,
  // however long the level lasts.
  candidates.erase(candidates.begin(), candidates.lower_bound(_roll.secondsInPlay / 2 / kCandidateSpacing));
  const Bitmap& picture = candidates[_roll.secondsInPlay] = Take();
  if (isStart) Save(picture, "start");
}

void Photographer::ObserveEnd(double seconds, Result outcome) {
  if (Passes(_roll.secondsSinceFinish, seconds, kSecondsAfterFinish))
    Save(Take(), outcome == Result::Won ? "win" : "loss");
}

void Photographer::SaveMiddle() {
  const auto offMiddle = [&](const auto& candidate) { return std::abs(candidate.first - _roll.secondsInPlay / 2); };
  // After 20 seconds of play, a candidate at 10.8 beats one at 8. With no candidates nothing is
  // saved.
  const auto nearest = std::ranges::min_element(_roll.candidatesForMiddle, {}, offMiddle);
  if (nearest != _roll.candidatesForMiddle.end()) Save(nearest->second, "middle");
}

Bitmap Photographer::Take() {
  _renderer.DrawFrame();
  return _renderer.ReadPixels();
}

void Photographer::Save(const Bitmap& picture, const std::string& subject) {
  // Counted per level and subject: a second dialog in level 3 is saved as "003-Aa-dialog-2.png",
  // the first without a number.
  const int times = ++_roll.timesSaved[subject];
  const std::string repeat = times > 1 ? fmt::format("-{}", times) : "";
  SavePng(picture, _settings.folder / fmt::format("{}-{}{}.png", _prefix, subject, repeat));
}

}  // namespace zestivo::autoplay
