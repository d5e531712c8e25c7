/*
 * Plays the part of an attribution service by writing what it is told to a journal. Start loads or
 * makes the two ids, opens the journal and, after a set delay, fills in an organic attribution.
 * Events and ad revenue become journal entries, or, when the settings ask for failing events, an
 * event leads to a failure callback instead.
 */
#include "sdk/backends/local/local_attribution.h"

#include "engine/core/time.h"
#include "sdk/backends/local/kept_table.h"

namespace zestivo::sdk {
namespace {

constexpr std::string_view kIdsFile = "installation.json";

OptionalText TextAt(const Table& table, std::string_view key) {
  const Value* value = table.Find(key);
  // A value of another type counts as missing, just like an absent key.
  return value && value->Is<std::string>() ? OptionalText(value->As<std::string>()) : std::nullopt;
}

Table ToTable(const AttributionService::Parameters& parameters) {
  Table table;
  for (const auto& [key, value] : parameters) table.Set(key, value);
  return table;
}

void AddRevenue(Table& content, const std::optional<AttributionService::Revenue>& revenue) {
  // Without revenue the entry gets neither key, rather than an amount of zero.
  if (!revenue) return;
  content.Set("revenue", revenue->amount);
  content.Set("currency", revenue->currency);
}

}  // namespace

void LocalAttribution::Start(Config config) {
  _config = std::move(config);
  const bool isNew = LoadOrMakeIds();
  // Entries written before Start are still waiting in the journal, so they come ahead of this one
  // in the file.
  _journal.Write(isNew ? "install" : "start");
  _journal.Open();
  _replies.After(_settings.answerSeconds, [this, isNew] {
    _attribution = {.trackerToken = "organic", .trackerName = "Organic", .deviceId = _deviceId};
    // Only a new installation is told of a change. Later runs find the same attribution through
    // GetAttribution, which is empty until this reply.
    if (isNew && _config.onAttributionChanged) _config.onAttributionChanged(*_attribution);
  });
}

bool LocalAttribution::LoadOrMakeIds() {
  const Table kept = LoadKeptTable(kIdsFile);
  _deviceId = TextAt(kept, "deviceId");
  _advertisingId = TextAt(kept, "advertisingId");
  // Both ids are needed. If one is missing, both are made anew and the run counts as a new
  // installation.
  if (_deviceId && _advertisingId) return false;
  _deviceId = _ids.NextUuid();
  _advertisingId = _ids.NextUuid();
  KeepTable(kIdsFile, {{"deviceId", _deviceId}, {"advertisingId", _advertisingId}});
  return true;
}

void LocalAttribution::GetAdvertisingId(std::function<void(const OptionalText&)> done) {
  // The id is read when the reply runs, so a Start made in the meantime still counts.
  _replies.NextFrame([this, done] { done(_advertisingId); });
}

void LocalAttribution::TrackEvent(const Event& event) {
  if (_settings.failEvents) {
    // The event is captured by copy, as the reply runs after this call has returned. A refused
    // event is not journalled.
    _replies.NextFrame([this, event] { ReportFailure(event); });
    return;
  }
  Table content{{"name", event.token}, {"parameters", ToTable(event.callbackParameters)}};
  AddRevenue(content, event.revenue);
  if (!event.partnerParameters.empty()) content.Set("partnerParameters", ToTable(event.partnerParameters));
  if (event.transactionId) content.Set("transactionId", event.transactionId);
  if (event.callbackId) content.Set("callbackId", event.callbackId);
  _journal.Write("event", content);
}

void LocalAttribution::ReportFailure(const Event& event) {
  if (!_config.onEventFailure) return;
  _config.onEventFailure({.deviceId = _deviceId,
                          .timestamp = std::to_string(std::chrono::system_clock::to_time_t(Time::Wall())),
                          .message = "The event was refused",
                          .callbackId = event.callbackId,
                          .eventToken = event.token});
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& report) {
  Table content{
      {"source", report.source}, {"network", report.network}, {"unit", report.unit}, {"placement", report.placement}};
  AddRevenue(content, report.revenue);
  _journal.Write("ad_revenue", content);
}

}  // namespace zestivo::sdk
