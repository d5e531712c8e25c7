/*
 * Turns the command line into Options, hands them to the program and maps the outcome to an exit
 * code. A valued option goes through AddOption, which stores what a strict parser returns and
 * turns a BadValue into the CLI error that names the option. RunProgram registers the shared
 * options first and the program's own after them on the same parser. Parsing and running share one
 * try block, so a failure in either ends in Fail.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>

#include "engine/platform/build_info.h"
#include "engine/platform/memory_policy.h"

namespace zestivo {
namespace {

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;
constexpr int kSmallestSide = 90;
constexpr int kLargestSide = 8192;
constexpr int kLastLevel = 1'000'000'000;

/// Thrown with the end of a sentence that starts with the option and its value.
using BadValue = std::invalid_argument;

/// Decimal digits only: the parser's own conversion takes "010" for 8 and wraps "-1" round.
template <class Number>
Number ParseNumber(std::string_view text, Number min, Number max) {
  Number number = 0;
  // The conversion stops at the first character that does not fit, so "12px" is caught by
  // comparing the end, and empty text or a number too large for the type by the error code. A
  // minus sign is read for a signed type, and then the range refuses it.
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end() || number < min || number > max) {
    throw BadValue(fmt::format("\"{}\" is not a whole number from {} to {}", text, min, max));
  }
  return number;
}

PixelSize ParseSize(std::string_view text) {
  // Splits at the first x, so "1x2x3" leaves "2x3" for the height, which ParseNumber refuses. The
  // width is parsed first and is the one reported when both are bad.
  const size_t cross = text.find('x');
  if (cross == text.npos) throw BadValue(fmt::format("\"{}\" is not a size such as 540x960", text));
  return {ParseNumber(text.substr(0, cross), kSmallestSide, kLargestSide),
          ParseNumber(text.substr(cross + 1), kSmallestSide, kLargestSide)};
}

uint64_t ParseSeed(std::string_view text) { return ParseNumber<uint64_t>(text, 0, UINT64_MAX); }

int ParseLevel(std::string_view text) { return ParseNumber(text, 1, kLastLevel); }

/// A number, or the letter that a level's identifier has for it.
int ParseVariant(std::string_view text) {
  // Both "c" and "2" give 2, and 25 is the highest either way. Whether the chosen game has that
  // variant is checked later, in TrialOf.
  if (text.size() == 1 && text[0] >= 'a' && text[0] <= 'z') return text[0] - 'a';
  return ParseNumber(text, 0, 'z' - 'a');
}

std::string ParseName(std::string_view text) {
  if (text.empty()) throw BadValue("the value is empty");
  return std::string(text);
}

template <class Field, class Parse>
CLI::Option* AddOption(CLI::App& parser, const char* name, const char* valueName, Field& field, Parse parse,
                       const char* help) {
  // Runs during parse and writes through the reference, so the field must still be alive then.
  const auto store = [name, &field, parse](const std::string& text) {
    try {
      field = parse(text);
    } catch (const BadValue& error) {
      throw CLI::ValidationError(name, error.what());
    }
  };
  return parser.add_option_function<std::string>(name, store, help)->option_text(valueName);
}

void AddGameOptions(CLI::App& parser, Options& options) {
  AddOption(parser, "--data-dir", "DIR", options.dataFolder, ParseName, "Keep progress and the log in this folder");
  AddOption(parser, "--size", "WxH", options.size, ParseSize, "The window's size, such as 540x960");
  AddOption(parser, "--seed", "N", options.seed, ParseSeed, "Seed the game's randomness");
  parser.add_flag("--verbose", options.verbose, "Print the log in the terminal too");
  AddOption(parser, "--remote-config", "FILE", options.remoteConfig, ParseName,
            "Use this file in place of config/remote_config.json");
  AddOption(parser, "--services", "FILE", options.services, ParseName,
            "Use this file in place of config/services.json");

  auto* level = AddOption(parser, "--level", "N", options.level, ParseLevel, "Start at level N; saves no progress");
  auto* game = AddOption(parser, "--game", "NAME", options.game, ParseName, "Play one mini-game; saves no progress");
  // A level and a game cannot be asked for together, and a variant without a game is refused.
  game->excludes(level);
  AddOption(parser, "--variant", "V", options.variant, ParseVariant, "The variant for --game, from 0")->needs(game);
}

std::string VersionLine(const Program& program) {
  const std::string revision = BuildInfo::Revision().empty() ? "" : fmt::format(", {}", BuildInfo::Revision());
  return fmt::format("{} {} (build {}{})", program.name, BuildInfo::Version(), BuildInfo::BuildNumber(), revision);
}

int Fail(const Program& program, std::string message, int exitCode) {
  // Messages from the parser or an exception may span lines; this keeps the report to one.
  std::ranges::replace(message, '\n', ' ');
  std::fprintf(stderr, "%s: %s\n", program.name.c_str(), message.c_str());
  return exitCode;
}

}  // namespace

int RunProgram(const Program& program, int argc, const char* const* argv) {
  ReturnLargeBlocksToSystem();
  NoteCodeLoadedSoFar();
  // Declared before the parser, whose stored callbacks write into it.
  Options options;
  CLI::App parser(program.description, program.name);
  parser.set_version_flag("--version", VersionLine(program), "Print the version and exit");
  AddGameOptions(parser, options);
  if (program.addOptions) program.addOptions(parser);

  try {
    parser.parse(argc, argv);
    return program.run(options);
  } catch (const CLI::Success& answer) {
    return parser.exit(answer);
  } catch (const CLI::ParseError& error) {
    return Fail(program, fmt::format("{} (see --help)", error.what()), kBadUsage);
  } catch (const std::exception& error) {
    return Fail(program, error.what(), kFailure);
  }
}

}  // namespace zestivo
