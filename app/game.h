#pragma once

#include <optional>
#include <vector>

#include "app/options.h"
#include "engine/platform/files.h"
#include "engine/platform/log_file.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/runtime/engine.h"

namespace zestivo {

enum class Display { None, Offscreen, Desktop };

/// The whole game, with its data folder, log, engine and graphics; whoever owns it runs the frames. The kit keeps
/// process-wide state, so a process starts only one.
class Game {
 public:
  /// Throws, with a line fit for the player, when the game cannot run.
  Game(const Options& options, const Clock& clock, Display display);
  /// Quits in good order and waits for what is being saved.
  ~Game();

  /// Runs the start-up list.
  void Start() { _engine.Load(_startUpList); }

  Engine& GetEngine() { return _engine; }
  /// These two throw for a game with no display.
  Window& GetWindow() { return _window.value(); }
  Renderer& GetRenderer() { return _renderer.value(); }

 private:
  /// Makes a folder the data folder while it lives, and keeps other copies of the game out of it.
  struct DataFolder {
    explicit DataFolder(const std::optional<std::filesystem::path>& folder);
    ~DataFolder();

    std::optional<FolderLock> lock;
    std::optional<std::filesystem::path> unwritable;
  };

  void OpenDisplay(const Options& options, Display display);

  DataFolder _dataFolder;
  LogFile _log;
  std::optional<Window> _window;
  Engine _engine;
  std::optional<Renderer> _renderer;
  std::vector<LoadHook> _startUpList;
};

}  // namespace zestivo
