/*
 * Turns an ad's details into a table with named fields and back. The two directions share their
 * keys only by spelling, so a key renamed in one of them alone would read back as empty.
 */
#include "sdk/backends/ad_records.h"

namespace zestivo::sdk {

Table ServiceAdInfo::Fields() const {
  // An unknown amount is written as an empty value and not as 0, so it comes back as unknown.
  const auto number = [](std::optional<double> value) { return value ? Value(*value) : Value(); };
  return {{"auctionId", auctionId},
          {"adUnit", adUnit},
          {"country", country},
          {"ab", ab},
          {"segmentName", segmentName},
          {"adNetwork", adNetwork},
          {"instanceName", instanceName},
          {"instanceId", instanceId},
          {"revenue", number(revenue)},
          {"precision", precision},
          {"lifetimeRevenue", number(lifetimeRevenue)},
          {"encryptedCPM", encryptedCPM}};
}

ServiceAdInfo ServiceAdInfo::FromFields(const Table& fields) {
  const auto text = [&](std::string_view key) {
    const Value* value = fields.Find(key);
    return value && value->Is<std::string>() ? value->As<std::string>() : "";
  };
  const auto number = [&](std::string_view key) {
    const Value* value = fields.Find(key);
    return value && value->Is<double>() ? std::optional(value->As<double>()) : std::nullopt;
  };
  // These values are matched to the members by position. Two texts swapped here would still
  // compile, so keep the order in which the struct declares them.
  return {text("auctionId"),   text("adUnit"),    text("country"),           text("ab"),
          text("segmentName"), text("adNetwork"), text("instanceName"),      text("instanceId"),
          number("revenue"),   text("precision"), number("lifetimeRevenue"), text("encryptedCPM")};
}

}  // namespace zestivo::sdk
