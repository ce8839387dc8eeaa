/*
 * Reads the GL back buffer, turns its bottom-up rows into a top-down opaque image and writes that
 * as PNG. The read is separate from the conversion, which touches no GL state, so only the read
 * needs the GL context.
 */
#include "platform/render/Screenshot.h"

#include "platform/render/GlApi.h"
#include <stb_image_write.h>  // implementation comes from Debian's libstb

#include <cstring>

#include "platform/CheckedFile.h"
#include "platform/Log.h"

namespace korvex {

// Flips the row, as pixels are stored from the top: in a 10 by 4 image, x 2 and y 0 fall in stored
// row 3, at byte (3 * 10 + 2) * 4 = 128. Positions outside give a fully transparent black pixel.
glm::u8vec4 Image::At(int x, int yFromBottom) const {
    if (x < 0 || yFromBottom < 0 || x >= width || yFromBottom >= height) return glm::u8vec4(0);
    const size_t index = (static_cast<size_t>(height - 1 - yFromBottom) * width + x) * 4;
    return glm::u8vec4(rgba[index], rgba[index + 1], rgba[index + 2], rgba[index + 3]);
}

Image Screenshot::ReadBackBuffer(const glm::ivec2& size) { return FromBottomUpRows(size, ReadBackBufferRows(size)); }

std::vector<uint8_t> Screenshot::ReadBackBufferRows(const glm::ivec2& size) {
    // Negative sizes count as 0, so they cannot wrap to a huge allocation.
    std::vector<uint8_t> bottomUp(static_cast<size_t>(std::max(size.x, 0)) * std::max(size.y, 0) * 4);
    if (bottomUp.empty()) return bottomUp;
    glReadBuffer(GL_BACK);
    // Rows must be packed tightly to fit the buffer: under an alignment of 8, a 3-pixel row of 12
    // bytes would take 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    return bottomUp;
}

Image Screenshot::FromBottomUpRows(const glm::ivec2& size, const std::vector<uint8_t>& bottomUp) {
    Image image;
    image.width = std::max(size.x, 0);
    image.height = std::max(size.y, 0);
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    // On a mismatch the image keeps its size but has no pixels, which WritePng refuses.
    if (bottomUp.empty() || bottomUp.size() != rowBytes * image.height) return image;
    // GL rows start at the bottom; image files start at the top.
    image.rgba.resize(bottomUp.size());
    for (int row = 0; row < image.height; ++row) {
        std::memcpy(image.rgba.data() + row * rowBytes, bottomUp.data() + (image.height - 1 - row) * rowBytes,
                    rowBytes);
    }
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255;  // the back buffer's alpha means nothing
    return image;
}

bool Screenshot::WritePng(const std::string& path, const Image& image, std::string* error) {
    auto fail = [&](const std::string& reason) {
        Log::Write("Screenshot: " + reason);
        if (error) *error = reason;
        return false;
    };
    // The encoder reads width * height * 4 bytes without knowing the vector's length, so the sizes
    // must agree first.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
        return fail("nothing to write to " + path);
    // Encoded in memory first: stb's own file writer leaves its writes and close unchecked.
    std::vector<uint8_t> png;
    // Captures nothing, so it converts to the plain function pointer stb expects; the vector
    // arrives through `context`. It appends, because the output may come in several pieces.
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(context);
        bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    if (stbi_write_png_to_func(append, &png, image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0 ||
        png.empty())
        return fail("cannot encode the image for " + path);
    // An empty string means success; any other text is the reason, passed on to the log and the
    // caller.
    const std::string written = CheckedFile::WriteWhole(path, png);
    if (!written.empty()) return fail(written);
    return true;
}

}  // namespace korvex
