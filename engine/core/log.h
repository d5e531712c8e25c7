#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace zestivo {

enum class LogLevel { Info, Warning, Error, Exception };

/// The process-wide log. Any thread may write.
class Log {
 public:
  using Callback = std::function<void(LogLevel level, std::string_view message)>;

  /// Receives every line while it lives, on the thread that wrote it, one line at a time.
  /// A line written from inside a callback is dropped.
  class Listener {
   public:
    explicit Listener(Callback callback);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

   private:
    Callback _callback;
  };

  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  /// Reports an exception that was caught and survived. `where` names what was running.
  static void Exception(const std::exception& exception, std::string_view where);
  static void Write(LogLevel level, std::string_view message);

  /// How many exceptions have been reported since the process began.
  static int ExceptionCount();
};

/// Runs game code on the engine's behalf: an exception is logged and the frame goes on. False when it threw.
template <class Function>
bool Guarded(std::string_view where, Function&& function) {
  try {
    function();
    return true;
  } catch (const std::exception& exception) {
    Log::Exception(exception, where);
    return false;
  }
}

}  // namespace zestivo
