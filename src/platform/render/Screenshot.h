#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace korvex {

/// RGBA8 pixels, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    /// The pixel at column x, row y counted from the bottom (the renderer's screen convention).
    glm::u8vec4 At(int x, int yFromBottom) const;
};

/// Reading back what was drawn, and writing it as PNG.
class Screenshot {
public:
    /// Reads the current GL back buffer (call after drawing, before swapping).
    static Image ReadBackBuffer(const glm::ivec2& size);
    /// The back buffer's RGBA rows as GL gives them, bottom row first: only the read, so a recorder
    /// can turn them into an image off the frame loop.
    static std::vector<uint8_t> ReadBackBufferRows(const glm::ivec2& size);
    /// An image from bottom-up rows of `size`, opaque; empty when the rows do not fill the size.
    static Image FromBottomUpRows(const glm::ivec2& size, const std::vector<uint8_t>& bottomUp);
    /// False, with one log line, when the image is empty or cannot be encoded, or when any write or
    /// the close fails (a full disk, /dev/full): no cut file is left behind a success. `error`, when
    /// given, receives the reason.
    static bool WritePng(const std::string& path, const Image& image, std::string* error = nullptr);
};

}  // namespace korvex
