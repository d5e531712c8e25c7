/*
 * Collects what one attribution event carries: a token fixed at construction, and a revenue, ids
 * and two parameter lists that are added as needed. The lists keep the order of adding, and a key
 * added twice stands in its list twice. Partner and callback parameters are kept apart and do not
 * affect each other.
 */
#pragma once

#include "sdk/backends/attribution_service.h"

namespace zestivo::sdk {

/// Describes an event for the attribution service.
class AppTrackingEvent {
 public:
  using Parameters = AttributionService::Parameters;

  explicit AppTrackingEvent(std::string eventToken) : _eventToken(std::move(eventToken)) {}

  const std::string& EventToken() const { return _eventToken; }
  const OptionalText& Currency() const { return _currency; }
  const OptionalText& TransactionId() const { return _transactionId; }
  const OptionalText& CallbackId() const { return _callbackId; }
  std::optional<double> Revenue() const { return _revenue; }
  const Parameters& PartnerList() const { return _partnerList; }
  const Parameters& CallbackList() const { return _callbackList; }

  // Amount and currency are set together, so a second call replaces both and cannot leave a new
  // amount with an old currency.
  void setRevenue(double amount, OptionalText currency) {
    _revenue = amount;
    _currency = std::move(currency);
  }
  void addCallbackParameter(std::string key, OptionalText value) {
    _callbackList.emplace_back(std::move(key), std::move(value));
  }
  /// Each value in its text form; null stays absent.
  void addCallbackParameters(const Table& parameters) {
    for (const auto& [key, value] : parameters)
      addCallbackParameter(key, value.IsNull() ? OptionalText() : value.ToText());
  }
  void addPartnerParameter(std::string key, OptionalText value) {
    _partnerList.emplace_back(std::move(key), std::move(value));
  }
  void setTransactionId(OptionalText id) { _transactionId = std::move(id); }
  void setCallbackId(OptionalText id) { _callbackId = std::move(id); }

 private:
  OptionalText _currency;
  std::string _eventToken;
  OptionalText _callbackId;
  OptionalText _transactionId;
  // Empty until `setRevenue` is called, which lets a reader tell a revenue of 0 from none.
  std::optional<double> _revenue;
  Parameters _partnerList;
  Parameters _callbackList;
};

}  // namespace zestivo::sdk
