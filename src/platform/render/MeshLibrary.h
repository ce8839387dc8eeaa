#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/MeshData.h"

namespace korvex {

/// Names a mesh of a MeshLibrary; 0 is "no mesh".
using MeshId = uint32_t;
constexpr MeshId kNoMesh = 0;

/// The built-in shapes every library holds, at unit size, white and fully tinted. Their ids are
/// the enumeration values.
enum class MeshKind : MeshId {
    Box = 1,     // 1 x 1 x 1
    RoundedBox,  // 1 x 1 x 1, edge radius 0.15
    Cylinder,    // diameter 1, height 1, axis Y
    Sphere,      // diameter 1
    Capsule,     // diameter 1, height 2, axis Y
    Cone,        // base diameter 1, height 1, apex up
    Plane,       // 1 x 1 in XZ, facing up
    SawBlade,    // diameter 1, 0.06 thick, 12 teeth, in XZ
    Bill,        // 0.5 wide (X), 1 long (Z), 0.02 thick
    Count
};

/// The meshes the renderer can draw: the built-in shapes plus the models content registers, each
/// under a unique name. Ids stay valid for the library's life; re-registering a name replaces the
/// geometry and keeps the id.
class MeshLibrary {
public:
    MeshLibrary();

    static constexpr MeshId Builtin(MeshKind kind) { return static_cast<MeshId>(kind); }

    /// Adds or replaces the mesh called `name`; returns its id. An empty mesh is kept (it draws nothing).
    MeshId Register(const std::string& name, MeshData mesh);
    /// The id of `name`, or kNoMesh.
    MeshId Find(std::string_view name) const;
    bool Contains(MeshId id) const { return id != kNoMesh && id < entries.size(); }
    /// nullptr for an unknown id.
    const MeshData* Get(MeshId id) const;
    const std::string& NameOf(MeshId id) const;
    /// Changes whenever the geometry behind `id` changes (replaced, or the id reused after
    /// ClearRegistered), so GPU copies know to refresh. Never 0 for a known id.
    uint32_t Revision(MeshId id) const;
    /// Ids run from 1 to Count() - 1.
    MeshId Count() const { return static_cast<MeshId>(entries.size()); }
    /// Forgets every registered model, keeping the built-in shapes.
    void ClearRegistered();

    /// A cheaper stand-in for `mesh`, drawn instead wherever the object is more than `distance`
    /// metres from the camera. `far` should have as many sub-meshes; kNoMesh removes the stand-in.
    void SetFarDetail(MeshId mesh, MeshId far, float distance);
    struct FarDetail {
        MeshId mesh = kNoMesh;        // kNoMesh: none
        float distanceSquared = 0.0f;  // square metres
    };
    /// The stand-in of `id` (mesh kNoMesh when it has none or `id` is unknown).
    const FarDetail& FarDetailOf(MeshId id) const;

private:
    struct Entry {
        std::string name;
        MeshData mesh;
        uint32_t revision = 0;
        FarDetail farDetail;
    };
    void AddBuiltins();

    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::vector<Entry> entries;  // index = id; entry 0 unused
    std::unordered_map<std::string, MeshId, NameHash, std::equal_to<>> byName;
    uint32_t lastRevision = 0;
};

}  // namespace korvex
