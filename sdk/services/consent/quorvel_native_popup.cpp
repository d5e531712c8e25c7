#include "sdk/services/consent/quorvel_native_popup.h"

#include "sdk/backends/backends.h"

namespace zestivo::sdk {

void QuorvelNativePopup::Show() const {
  Backends::Get().alerts->Show({_title, _description, _right.caption, _left.caption},
                               [popup = *this](int result) { popup.OnResulted(result); });
}

void QuorvelNativePopup::OnResulted(int result) const {
  switch (result) {
    case platformRightResult:
      return _right.action();
    case platformLeftResult:
      return _left.action();
    default:
      return Show();
  }
}

}  // namespace zestivo::sdk
