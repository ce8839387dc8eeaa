#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvex {

/// Which shader draws a material. Materials of one kind batch together whatever their colours.
enum class ShaderKind : uint8_t {
    Lit,    // flat-shaded with the sun, ambient and fog
    Unlit,  // own colour only, still fogged
    Water,  // surface colour toward the depth colour by view angle
    Sky,    // the background gradient; never on a mesh renderer
    Count
};

/// Names of the colour and float properties the built-in shaders read.
namespace MaterialProperty {
inline constexpr std::string_view BaseColor = "_BaseColor";
inline constexpr std::string_view OutlineColor = "_OutlineColor";
inline constexpr std::string_view VerticalFogColor = "_VerticalFogColor";
inline constexpr std::string_view SkyTint = "_SkyTint";
inline constexpr std::string_view HorizonColor = "_HorizonColor";
inline constexpr std::string_view GroundColor = "_GroundColor";
inline constexpr std::string_view Exposure = "_Exposure";
inline constexpr std::string_view WaterSurfaceColor = "Color_8B0C7504";
inline constexpr std::string_view WaterDepthColor = "Color_7CCE133F";
}  // namespace MaterialProperty

/// The colours one draw instance carries; what a material contributes to each object it paints.
struct InstanceColors {
    glm::vec4 base{1.0f};
    glm::vec4 outline{0.0f, 0.0f, 0.0f, 1.0f};  // alpha 0: no outline
    glm::vec4 fog{0.0f};                        // alpha is the vertical fog strength; 0 uses the scene's
};

/// A shader kind with named colour and float properties. A plain value: renderers share one through
/// a shared_ptr, and a renderer that is asked for its own material gets a copy (see MeshRenderer).
/// Unset colours read as their defaults: "_BaseColor" white, "_OutlineColor" opaque black,
/// "_SkyTint" mid grey, anything else transparent black; unset floats read 0 ("_Exposure" 1).
class Material {
public:
    explicit Material(ShaderKind kind = ShaderKind::Lit, std::string name = {});

    ShaderKind Kind() const { return kind; }
    void SetKind(ShaderKind value);
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    glm::vec4 GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const glm::vec4& value);
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    bool HasProperty(std::string_view property) const;

    /// The main colour ("_BaseColor"; the surface colour for water).
    glm::vec4 Color() const;
    void SetColor(const glm::vec4& value);

    /// What this material gives each instance it paints; cheap (no lookups).
    const InstanceColors& Instance() const { return instance; }

    static std::shared_ptr<Material> Make(ShaderKind kind = ShaderKind::Lit, std::string name = {});
    /// The default sky: blue tint, pale horizon, soft green-grey below.
    static std::shared_ptr<Material> MakeSky(const glm::vec4& tint);

private:
    struct ColorProperty {
        std::string name;
        glm::vec4 value;
    };
    struct FloatProperty {
        std::string name;
        float value;
    };
    void RefreshInstance();

    ShaderKind kind;
    std::string name;
    std::vector<ColorProperty> colors;
    std::vector<FloatProperty> floats;
    InstanceColors instance;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace korvex
