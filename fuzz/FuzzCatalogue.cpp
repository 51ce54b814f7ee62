// FuzzCatalogue.cpp -- libFuzzer target: the check a translation catalogue passes before
// gettext is given it.
#include "fuzz/CatalogueFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    FuzzCatalogueInput(Data, Size);
    return 0;
}
