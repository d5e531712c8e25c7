#include "engine/core/signal.h"

namespace zestivo {

template class Signal<>;

}  // namespace zestivo
