// Text keys and the text form of values. The input's first eight bytes are a number, the rest text
// keys split at newlines. Every number's text reads back to the same number; keys with the same
// text share one value and keys with different texts never do, whatever bytes they hold.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <string_view>

#include "cells/CellKey.h"
#include "cells/CellStores.h"
#include "cells/CellText.h"
#include "cells/DataProvider.h"
#include "platform/Log.h"

using namespace korvex;

namespace {

template <class F>
void CheckReadsBack(F value) {
    const std::string text = TextOf(value);
    if (std::isnan(value)) {
        if (text != "NaN") std::abort();
        return;
    }
    if (std::isinf(value)) {
        if (text != (value > 0 ? "Infinity" : "-Infinity")) std::abort();
        return;
    }
    F back{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), back);
    if (error != std::errc() || end != text.data() + text.size() || back != value) std::abort();
    if (std::signbit(back) != std::signbit(value)) std::abort();
}

void CheckVectors(const uint8_t* bytes) {
    float f[4];
    std::memcpy(f, bytes, sizeof f);
    for (const std::string& text : {TextOf(glm::vec2(f[0], f[1])), TextOf(glm::vec3(f[0], f[1], f[2])),
                                    TextOf(glm::quat(f[3], f[0], f[1], f[2]))}) {
        if (text.size() < 2 || text.front() != '(' || text.back() != ')') std::abort();
    }
}

void CheckKeys(std::string_view rest) {
    std::map<std::string, int, std::less<>> model;
    int written = 0;
    while (!rest.empty()) {
        const size_t cut = rest.find('\n');
        const std::string_view key = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);

        const CellKeyView view = CellKeyView::Text(key);
        if (view.IsIdentity() || DescribeKey(view) != "'" + std::string(key) + "'") std::abort();
        const CellKey owned(view);
        if (CellKeyHash{}(owned) != CellKeyHash{}(view) || !CellKeyEqual{}(owned, view)) std::abort();

        // A key seen before keeps its value until written again, which happens every other time.
        const auto known = model.find(key);
        if (known != model.end() && DataProvider<int>::GetValue(view) != known->second) std::abort();
        if (known == model.end() || written % 2 == 0) {
            DataProvider<int>::SetValue(view, written);
            model[std::string(key)] = written;
        }
        ++written;
    }
    for (const auto& [key, value] : model)
        if (DataProvider<int>::GetValue(CellKeyView::Text(key)) != value) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 16) return 0;
    float single;
    double twice;
    int whole;
    std::memcpy(&single, data, sizeof single);
    std::memcpy(&twice, data, sizeof twice);
    std::memcpy(&whole, data, sizeof whole);
    CheckReadsBack(single);
    CheckReadsBack(twice);
    CheckVectors(data);
    if (TextOf(whole) != std::to_string(whole)) std::abort();
    CheckKeys(std::string_view(reinterpret_cast<const char*>(data) + 16, size - 16));
    CellStores::ResetAll();
    Log::Clear();
    return 0;
}
