/*
 * Keeps a table of named text functions that run only when read, so a reading reports the
 * program's state at that moment.
 */
#include "platform/TestProbe.h"

#include <map>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace korvex {
namespace {

std::map<std::string, TestProbe::Reading>& Readings() {
    // Built on first use, so readings may be set during static initialisation.
    static std::map<std::string, TestProbe::Reading> readings;
    return readings;
}

}  // namespace

void TestProbe::Set(const std::string& name, Reading reading) { Readings()[name] = std::move(reading); }

std::string TestProbe::Read(const std::string& name) {
    const auto found = Readings().find(name);
    // A name registered with an empty function also reads as empty text; calling it would throw.
    return found == Readings().end() || !found->second ? std::string() : found->second();
}

void TestProbe::Reset() { Readings().clear(); }

}  // namespace korvex

#ifdef __EMSCRIPTEN__
// The page's way in; the text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* korvex_probe(const char* name) {
    static std::string text;
    text = korvex::TestProbe::Read(name ? name : "");
    return text.c_str();
}
#endif
