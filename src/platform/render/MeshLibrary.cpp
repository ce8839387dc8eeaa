/*
 * Keeps meshes in a vector indexed by id, with a hash map from name to id beside it. Construction
 * fills ids 1 to 9 with generated shapes; content is appended after them through Register, which
 * overwrites in place when the name is already known. Lookups by id test Contains first, so an
 * unknown id gets a neutral answer instead of an out-of-range access.
 */
#include "platform/render/MeshLibrary.h"

#include "platform/Assert.h"
#include "platform/render/MeshBuilder.h"

namespace korvex {

namespace {

MeshData BuildBuiltin(MeshKind kind) {
    MeshBuilder builder;
    switch (kind) {
        case MeshKind::Box:
            builder.Box(glm::vec3(1.0f));
            break;
        case MeshKind::RoundedBox:
            builder.RoundedBox(glm::vec3(1.0f), 0.15f, 2);
            break;
        case MeshKind::Cylinder:
            builder.Cylinder(0.5f, 1.0f, 14);
            break;
        case MeshKind::Sphere:
            builder.Sphere(0.5f, 14, 8);
            break;
        case MeshKind::Capsule:
            builder.Capsule(0.5f, 2.0f, 14, 3);
            break;
        case MeshKind::Cone:
            builder.Cone(0.5f, 1.0f, 14);
            break;
        case MeshKind::Plane:
            builder.Plane(glm::vec2(1.0f));
            break;
        case MeshKind::SawBlade:
            builder.SawBlade(0.5f, 0.06f, 12, 0.08f);
            break;
        case MeshKind::Bill:
            builder.Bill(glm::vec2(0.5f, 1.0f), 0.02f);
            break;
        case MeshKind::Count:
            break;
    }
    return builder.Build();
}

const char* BuiltinName(MeshKind kind) {
    switch (kind) {
        case MeshKind::Box:
            return "Box";
        case MeshKind::RoundedBox:
            return "RoundedBox";
        case MeshKind::Cylinder:
            return "Cylinder";
        case MeshKind::Sphere:
            return "Sphere";
        case MeshKind::Capsule:
            return "Capsule";
        case MeshKind::Cone:
            return "Cone";
        case MeshKind::Plane:
            return "Plane";
        case MeshKind::SawBlade:
            return "SawBlade";
        case MeshKind::Bill:
            return "Bill";
        case MeshKind::Count:
            break;
    }
    return "";
}

// Accessors that return references hand these out for unknown ids, so they have to outlive the
// call.
const std::string kNoName;
const MeshLibrary::FarDetail kNoFarDetail;

}  // namespace

MeshLibrary::MeshLibrary() { AddBuiltins(); }

void MeshLibrary::AddBuiltins() {
    entries.clear();
    byName.clear();
    // Ids are positions in the vector, so this placeholder goes in first and the shapes follow in
    // enumeration order: Box lands at 1, Bill at 9.
    entries.emplace_back();  // id 0: no mesh
    for (MeshId id = 1; id < static_cast<MeshId>(MeshKind::Count); ++id) {
        const auto kind = static_cast<MeshKind>(id);
        const MeshId registered = Register(BuiltinName(kind), BuildBuiltin(kind));
        KORVEX_ASSERT(registered == id, "built-in mesh ids must equal their MeshKind values");
    }
}

MeshId MeshLibrary::Register(const std::string& name, MeshData mesh) {
    KORVEX_ASSERT(!name.empty(), "a mesh needs a name");
    // A mesh without sub-meshes gets one spanning its whole vertex list, such as {0, 36} for 36
    // vertices, so every registered mesh has at least one.
    if (mesh.subMeshes.empty()) mesh.subMeshes.push_back({0, static_cast<uint32_t>(mesh.vertices.size())});
    if (auto found = byName.find(name); found != byName.end()) {
        Entry& entry = entries[found->second];
        entry.mesh = std::move(mesh);
        entry.revision = ++lastRevision;
        return found->second;
    }
    const auto id = static_cast<MeshId>(entries.size());
    // Growing the vector may move its entries, so a pointer from Get or a reference from NameOf
    // must not be held across the registration of a new name.
    entries.push_back({name, std::move(mesh), ++lastRevision, FarDetail{}});
    byName.emplace(name, id);
    return id;
}

MeshId MeshLibrary::Find(std::string_view name) const {
    auto found = byName.find(name);
    return found == byName.end() ? kNoMesh : found->second;
}

const MeshData* MeshLibrary::Get(MeshId id) const { return Contains(id) ? &entries[id].mesh : nullptr; }

const std::string& MeshLibrary::NameOf(MeshId id) const { return Contains(id) ? entries[id].name : kNoName; }

uint32_t MeshLibrary::Revision(MeshId id) const { return Contains(id) ? entries[id].revision : 0; }

void MeshLibrary::ClearRegistered() {
    const auto builtinEnd = static_cast<size_t>(MeshKind::Count);
    // The names are read from the entries, so the map is cleaned before the resize drops them.
    // lastRevision keeps counting: if id 10 had revision 10, the model that takes id 10 after
    // clearing gets 11 or higher.
    for (size_t id = builtinEnd; id < entries.size(); ++id) byName.erase(entries[id].name);
    entries.resize(builtinEnd);
}

void MeshLibrary::SetFarDetail(MeshId mesh, MeshId far, float distance) {
    if (!Contains(mesh)) return;
    entries[mesh].farDetail = Contains(far) ? FarDetail{far, distance * distance} : FarDetail{};
}

const MeshLibrary::FarDetail& MeshLibrary::FarDetailOf(MeshId id) const {
    return Contains(id) ? entries[id].farDetail : kNoFarDetail;
}

}  // namespace korvex
