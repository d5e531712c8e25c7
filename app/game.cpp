#include "app/game.h"

#include <fmt/core.h>

#include "app/start_up.h"
#include "engine/core/screen.h"
#include "engine/platform/build_info.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "engine/ui/font.h"
#include "game/framework/progress/game_data.h"

namespace zestivo {
namespace {

/// Later on, the engine would log these failures and play on without the picture or the text.
void CheckInstallation() {
  Paths::CheckAssets();
  Font::Get();
}

}  // namespace

// A folder that cannot be written may still hold progress to start from, so it is used all the same. Only one copy of
// the game may use it: two would each save over the other's progress.
Game::DataFolder::DataFolder(const std::optional<std::filesystem::path>& folder) {
  if (folder) {
    if (!PrepareWritableFolder(*folder)) {
      std::fprintf(stderr, "zestivo: warning: cannot write to %s, so progress will not be saved\n", folder->c_str());
      unwritable = folder;
    }
    lock.emplace(*folder);
  }
  Paths::SetDataFolder(folder);
}

Game::DataFolder::~DataFolder() { Paths::SetDataFolder(std::nullopt); }

Game::Game(const Options& options, const Clock& clock, Display display)
    : _dataFolder(options.dataFolder),
      _log(Paths::Data("zestivo.log"), options.verbose),
      _engine(clock, {.seed = options.seed.value_or(0), .checkPreferences = GameData::CheckSavedProgress}) {
  Log::Info(fmt::format("Zestivo {} (build {}), seed {}", BuildInfo::Version(), BuildInfo::BuildNumber(),
                        options.seed.value_or(0)));
  CheckInstallation();
  _startUpList = StartUpList(options, _dataFolder.unwritable);
  OpenDisplay(options, display);
}

Game::~Game() { _engine.Quit(); }

void Game::OpenDisplay(const Options& options, Display display) {
  std::optional<glm::ivec2> size;
  if (options.size) size = {options.size->width, options.size->height};
  if (display != Display::None) {
    _renderer.emplace(_window.emplace(Window::Settings{.size = size, .offscreen = display == Display::Offscreen}));
  } else if (size) {
    Screen::FitTo(size->x, size->y);
  }
}

}  // namespace zestivo
