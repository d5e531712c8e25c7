/*
 * Turns a JSON table into settings, starting from the defaults and overwriting what the table
 * names. Nested tables become dotted names, which are looked up in a map of pointers to the
 * fields, and the type of the field picks the check for its value. The first unknown name or unfit
 * value throws, so the caller never receives half-read settings.
 */
#include "sdk/backends/local/local_settings.h"

#include <fmt/core.h>

#include <map>
#include <variant>

#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "engine/platform/files.h"

namespace zestivo::sdk {
namespace {

using Fields = std::map<std::string, std::variant<bool*, double*, std::string*>>;

// The pointers lead into the given settings, so the map must not outlive them. A new setting needs
// a row here, or its name is refused as unknown.
Fields FieldsOf(LocalSettings& settings) {
  return {
      {"offline", &settings.offline},
      {"ads.startSeconds", &settings.ads.startSeconds},
      {"ads.loadSeconds", &settings.ads.loadSeconds},
      {"ads.interstitial.revenue", &settings.ads.interstitial.revenue},
      {"ads.interstitial.noFill", &settings.ads.interstitial.noFill},
      {"ads.interstitial.failShow", &settings.ads.interstitial.failShow},
      {"ads.rewarded.revenue", &settings.ads.rewarded.revenue},
      {"ads.rewarded.noFill", &settings.ads.rewarded.noFill},
      {"ads.rewarded.failShow", &settings.ads.rewarded.failShow},
      {"ads.banner.revenue", &settings.ads.banner.revenue},
      {"ads.banner.noFill", &settings.ads.banner.noFill},
      {"analytics.dependencyCheckSeconds", &settings.analytics.dependencyCheckSeconds},
      {"analytics.failDependencyCheck", &settings.analytics.failDependencyCheck},
      {"remoteConfig.fetchSeconds", &settings.remoteConfig.fetchSeconds},
      {"remoteConfig.failFetch", &settings.remoteConfig.failFetch},
      {"remoteConfig.failActivation", &settings.remoteConfig.failActivation},
      {"attribution.answerSeconds", &settings.attribution.answerSeconds},
      {"attribution.failEvents", &settings.attribution.failEvents},
      {"country.address", &settings.country.address},
      {"country.timeoutSeconds", &settings.country.timeoutSeconds},
      {"country.localAnswer", &settings.country.localAnswer},
      {"review.failRequest", &settings.review.failRequest},
      {"review.failLaunch", &settings.review.failLaunch},
  };
}

// Converts nothing: the text "true" for a bool setting throws.
template <class T>
void Assign(T& field, const Value& value, const std::string& name) {
  if (!value.Is<T>()) throw FormatError("the setting '" + name + "' has a value of the wrong type");
  field = value.As<T>();
}

/// Beyond these a delay never ends, or a sum of revenue overflows.
constexpr double kMaxSeconds = 3600;
constexpr double kMaxRevenue = 1'000'000;

// Preferred over the template for a double field, since a plain function wins when both match
// equally well.
void Assign(double& field, const Value& value, const std::string& name) {
  // A whole number such as 10 can arrive as int64_t and is made a double first. The explicit
  // template argument matters: a plain call would choose this same overload and recurse without
  // end.
  Assign<double>(field, value.Is<int64_t>() ? Value(AsNumber(value)) : value, name);
  // The name alone selects the limit, so 5000 is accepted for ads.banner.revenue and refused for
  // ads.loadSeconds. A new number setting that is not a delay gets the revenue limit.
  const double max = name.ends_with("Seconds") ? kMaxSeconds : kMaxRevenue;
  // Written as a negated range so that NaN, which fails every comparison, is refused too.
  if (!(field >= 0 && field <= max)) {
    throw FormatError(fmt::format("the setting '{}' must be a number from 0 to {}", name, max));
  }
}

// Each level adds its key and a dot, so noFill inside banner inside ads is looked up as
// ads.banner.noFill. A key that already holds the dots, such as ads.loadSeconds at the top level,
// matches as well.
void Read(const Table& table, const std::string& prefix, const Fields& fields) {
  for (const auto& [key, value] : table) {
    const std::string name = prefix + key;
    // Tried before descending, so a table given where a plain setting belongs is reported as the
    // wrong type.
    if (const auto field = fields.find(name); field != fields.end()) {
      std::visit([&](auto* target) { Assign(*target, value, name); }, field->second);
    } else if (value.Is<Table>()) {
      Read(value.As<Table>(), name + '.', fields);
    } else {
      throw FormatError("there is no setting '" + name + "'");
    }
  }
}

}  // namespace

LocalSettings LocalSettings::From(const Table& table) {
  LocalSettings settings;
  Read(table, "", FieldsOf(settings));
  const std::string& address = settings.country.address;
  if (!address.empty() && !address.starts_with("https://"))
    throw FormatError("'country.address' must be an https address");
  return settings;
}

LocalSettings LocalSettings::Load(const std::filesystem::path& file) {
  try {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw FormatError("there is no such file");
    return From(ParseJson(*text).As<Table>());
  } catch (const std::exception& failure) {
    // Failures to read, parse or check all end up here and leave as one error type that begins
    // with the path.
    throw FormatError(file.string() + ": " + failure.what());
  }
}

}  // namespace zestivo::sdk
