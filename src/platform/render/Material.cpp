/*
 * Stores a material's colours and floats as small name-value lists and keeps a ready
 * InstanceColors copy for drawing. Changes to the kind or to a colour go through RefreshInstance,
 * which picks the properties that feed that copy. Lookups for a name that was never set fall back
 * to a default and do not add an entry.
 */
#include "platform/render/Material.h"

namespace korvex {

namespace {

const glm::vec4 kSkyTintDefault{0.5f, 0.5f, 0.5f, 1.0f};
const glm::vec4 kDefaultHorizon{0.93f, 0.96f, 1.0f, 1.0f};
const glm::vec4 kDefaultGround{0.62f, 0.70f, 0.66f, 1.0f};

// The water, horizon, ground and vertical fog colours have no case of their own and read as
// transparent black.
glm::vec4 DefaultColor(std::string_view property) {
    if (property == MaterialProperty::BaseColor) return glm::vec4(1.0f);
    if (property == MaterialProperty::OutlineColor) return glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    if (property == MaterialProperty::SkyTint) return kSkyTintDefault;
    return glm::vec4(0.0f);
}

}  // namespace

Material::Material(ShaderKind kind, std::string name) : kind(kind), name(std::move(name)) {
    RefreshInstance();
}

// Stored properties survive the switch; only the choice of which ones feed the instance changes.
void Material::SetKind(ShaderKind value) {
    kind = value;
    RefreshInstance();
}

glm::vec4 Material::GetColor(std::string_view property) const {
    for (const ColorProperty& entry : colors) {
        if (entry.name == property) return entry.value;
    }
    return DefaultColor(property);
}

// Overwrites an existing entry in place, so a name appears at most once and the first match in
// GetColor is the only one.
void Material::SetColor(std::string_view property, const glm::vec4& value) {
    bool found = false;
    for (ColorProperty& entry : colors) {
        if (entry.name == property) {
            entry.value = value;
            found = true;
        }
    }
    if (!found) colors.push_back({std::string(property), value});
    RefreshInstance();
}

float Material::GetFloat(std::string_view property) const {
    for (const FloatProperty& entry : floats) {
        if (entry.name == property) return entry.value;
    }
    return property == MaterialProperty::Exposure ? 1.0f : 0.0f;
}

// No refresh is needed, because InstanceColors holds no floats.
void Material::SetFloat(std::string_view property, float value) {
    for (FloatProperty& entry : floats) {
        if (entry.name == property) {
            entry.value = value;
            return;
        }
    }
    floats.push_back({std::string(property), value});
}

// Tells an explicitly set property from one that merely reads as its default.
bool Material::HasProperty(std::string_view property) const {
    for (const ColorProperty& entry : colors) {
        if (entry.name == property) return true;
    }
    for (const FloatProperty& entry : floats) {
        if (entry.name == property) return true;
    }
    return false;
}

glm::vec4 Material::Color() const {
    return GetColor(kind == ShaderKind::Water ? MaterialProperty::WaterSurfaceColor
                                              : MaterialProperty::BaseColor);
}

void Material::SetColor(const glm::vec4& value) {
    SetColor(kind == ShaderKind::Water ? MaterialProperty::WaterSurfaceColor : MaterialProperty::BaseColor,
             value);
}

// Must run after each change to the kind or colours, or Instance() would return stale values. A
// water material with only "_BaseColor" set gets a transparent black base, because that property
// is not read for water.
void Material::RefreshInstance() {
    if (kind == ShaderKind::Water) {
        // Water carries its depth colour where other kinds carry vertical fog.
        instance.base = GetColor(MaterialProperty::WaterSurfaceColor);
        instance.fog = GetColor(MaterialProperty::WaterDepthColor);
    } else {
        instance.base = GetColor(MaterialProperty::BaseColor);
        instance.fog = GetColor(MaterialProperty::VerticalFogColor);
    }
    instance.outline = GetColor(MaterialProperty::OutlineColor);
}

std::shared_ptr<Material> Material::Make(ShaderKind kind, std::string name) {
    return std::make_shared<Material>(kind, std::move(name));
}

std::shared_ptr<Material> Material::MakeSky(const glm::vec4& tint) {
    auto sky = Make(ShaderKind::Sky, "Sky");
    sky->SetColor(MaterialProperty::SkyTint, tint);
    // Horizon and ground are set explicitly since unset they would read transparent black.
    // Exposure is left unset and reads 1.
    sky->SetColor(MaterialProperty::HorizonColor, kDefaultHorizon);
    sky->SetColor(MaterialProperty::GroundColor, kDefaultGround);
    return sky;
}

}  // namespace korvex
