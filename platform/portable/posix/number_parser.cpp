// The native build converts numbers with the portable parser.
#include "platform/number_parser.h"

#include "platform/portable/portable_number_parser.h"

namespace tolvex {

std::unique_ptr<NumberParser> MakeSystemNumberParser() {
    return std::make_unique<PortableNumberParser>();
}

}  // namespace tolvex
