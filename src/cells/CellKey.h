#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace korvex {

class Object;

/// A non-owning look at a store key: a text, or the identity of one object (its InstanceId).
/// Cheap to pass; valid while the text it points at is.
struct CellKeyView {
    std::string_view text;
    /// 0 for a text key, else the InstanceId of the object the key stands for.
    uint64_t objectId = 0;

    static CellKeyView Text(std::string_view text) { return CellKeyView{text, 0}; }
    static CellKeyView Identity(const Object& object);
    bool IsIdentity() const { return objectId != 0; }
    bool operator==(const CellKeyView& other) const = default;
};

/// The owning form, held by the stores. Two text keys are equal when their texts are; an identity
/// key equals only the key of the same object (ids are never reused, so a new object never
/// inherits the values of a dead one).
class CellKey {
public:
    explicit CellKey(CellKeyView view) : text(view.text), objectId(view.objectId) {}
    CellKeyView View() const { return CellKeyView{text, objectId}; }
    bool operator==(const CellKey& other) const = default;

private:
    std::string text;
    uint64_t objectId;
};

/// For messages: 'name' for a text key, object #id for an identity key.
std::string DescribeKey(CellKeyView key);

/// Hash and equality that accept both forms, so a store is searched without building a CellKey.
struct CellKeyHash {
    using is_transparent = void;
    size_t operator()(CellKeyView key) const {
        return key.IsIdentity() ? std::hash<uint64_t>{}(key.objectId)
                                : std::hash<std::string_view>{}(key.text);
    }
    size_t operator()(const CellKey& key) const { return (*this)(key.View()); }
};

struct CellKeyEqual {
    using is_transparent = void;
    static CellKeyView ViewOf(CellKeyView key) { return key; }
    static CellKeyView ViewOf(const CellKey& key) { return key.View(); }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return ViewOf(a) == ViewOf(b);
    }
};

}  // namespace korvex
