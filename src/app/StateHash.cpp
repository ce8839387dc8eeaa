/*
 * Folds the running game into one number by feeding a single running hash: objects in the engine's
 * order, then the cells, then the random source. Each step depends on the value before it, so
 * adding, dropping or reordering an input changes the fingerprint.
 */
#include "app/StateHash.h"

#include <bit>
#include <string_view>

#include "content/GameCells.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace korvex {
namespace {

// FNV-1a: simple, and the same on every platform.
class Fnv {
public:
    void Add(std::string_view bytes) {
        for (unsigned char c : bytes) value = (value ^ c) * 0x100000001B3ull;
    }
    void Add(uint32_t word) {
        // Takes the low byte first by shifting, so the bytes hashed do not depend on the machine's
        // byte order.
        for (int shift = 0; shift < 32; shift += 8) value = (value ^ ((word >> shift) & 0xFF)) * 0x100000001B3ull;
    }
    // Hashes the bit pattern, so 0 and -0 count as different here.
    void Add(float number) { Add(std::bit_cast<uint32_t>(number)); }
    uint64_t Value() const { return value; }

private:
    uint64_t value = 0xCBF29CE484222325ull;
};

}  // namespace

uint64_t StateHash::Compute() {
    Fnv hash;
    for (const GameObject* object : Engine::Get().Objects()) {
        hash.Add(object->Name());
        hash.Add(object->ActiveSelf() ? 1u : 0u);
        const Transform& transform = object->transform;
        for (int i = 0; i < 3; ++i) hash.Add(transform.LocalPosition()[i]);
        for (int i = 0; i < 4; ++i) hash.Add(transform.LocalRotation()[i]);
        for (int i = 0; i < 3; ++i) hash.Add(transform.LocalScale()[i]);
    }
    for (const ScriptableDataBase* cell : GameCells::Get().All()) hash.Add(cell->ToString());
    for (uint32_t word : Random::State()) hash.Add(word);
    return hash.Value() >> 1;
}

}  // namespace korvex
