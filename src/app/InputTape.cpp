/*
 * Writes and reads the tape's binary format: a magic line, a header, then tagged records that hold
 * mostly what changed since the one before. `InputTapeWriter` gathers records in memory and hands
 * them to the file between frames, at the end or from a crash. `InputTape::Read` walks the same
 * bytes with a `Bytes` cursor and carries the last values forward to rebuild whole frames. Both
 * sides must agree on field order, bits and tags, so a change to one needs the same change in the
 * other.
 */
#include "app/InputTape.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace korvex {
namespace {

constexpr char kMagic[] = "korvex inputs 1\n";  // the format; the game's version follows it
// Leaves out the literal's terminating zero, which is not in the file.
constexpr size_t kMagicBytes = sizeof kMagic - 1;
constexpr size_t kFlushBytes = 1 << 16;
// Checked on reading, before the text is allocated.
constexpr size_t kMaxTextBytes = size_t{1} << 20;  // a key or text of the save at most

// These values are bytes in the file; changing one makes existing tapes unreadable.
enum Tag : uint8_t { kFrame = 'F', kInput = 'I', kClock = 'C', kPress = 'P', kDraw = 'D', kEnd = 'E' };
// The second byte of a frame record says which fields follow, in the order of the bits.
// `kFocusLost` is itself the value and has no bytes after it.
enum FrameBits : uint8_t { kDelta = 1, kInterface = 2, kScreen = 4, kFocusLost = 8 };
enum InputBits : uint8_t {
    kPointerFlags = 1, kPointerAt = 2, kPressAt = 4, kStick = 8, kWheel = 16, kKeys = 32, kButtons = 64
};
enum ValueKind : uint8_t { kInt = 0, kFloat = 1, kText = 2 };

// Writing ------------------------------------------------------------------------------------------

void PutVarint(std::vector<uint8_t>& out, uint64_t value) {
    // Seven bits go into each byte, lowest first, and a set top bit means another byte follows:
    // 300 becomes 0xAC 0x02.
    while (value >= 0x80) {
        out.push_back(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<uint8_t>(value));
}
void PutSigned(std::vector<uint8_t>& out, int64_t value) {
    // Folds the sign into the lowest bit so that small negative numbers stay short: 0, -1, 1, -2
    // become 0, 1, 2, 3.
    PutVarint(out, (static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63));
}
void PutFloat(std::vector<uint8_t>& out, float value) {
    // Storing the bit pattern, low byte first, gives back exactly the same float whatever the
    // machine's byte order.
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(bits >> shift));
}
void PutVec(std::vector<uint8_t>& out, const glm::vec2& value) {
    PutFloat(out, value.x);
    PutFloat(out, value.y);
}
void PutText(std::vector<uint8_t>& out, const std::string& text) {
    PutVarint(out, text.size());
    out.insert(out.end(), text.begin(), text.end());
}
template <size_t N>
void PutChangedBits(std::vector<uint8_t>& out, const std::array<uint8_t, N>& now, const std::array<uint8_t, N>& before) {
    // The count comes first in the file but is known last, so the pairs wait in a side buffer. If
    // only byte 2 changed, to 0x10, the output is 1, 2, 0x10: the new byte itself, not the
    // difference.
    std::vector<uint8_t> changes;
    uint64_t count = 0;
    for (size_t i = 0; i < N; ++i)
        if (now[i] != before[i]) {
            PutVarint(changes, i);
            changes.push_back(now[i]);
            ++count;
        }
    PutVarint(out, count);
    out.insert(out.end(), changes.begin(), changes.end());
}

// Reading ------------------------------------------------------------------------------------------

class Bytes {
public:
    // Keeps a reference, so the vector must outlive the reader.
    explicit Bytes(const std::vector<uint8_t>& data) : data(data) {}
    bool Ok() const { return ok; }
    bool AtEnd() const { return at >= data.size(); }
    uint8_t Byte() {
        // Reading past the end gives 0 and marks the failure, so callers can read a whole record
        // and check `Ok` once afterwards.
        if (at >= data.size()) return Fail(), 0;
        return data[at++];
    }
    uint64_t Varint() {
        uint64_t value = 0;
        // Ten bytes at most, for shifts 0 to 63; a tenth byte that still asks for more is a
        // failure.
        for (int shift = 0; shift < 64; shift += 7) {
            const uint8_t byte = Byte();
            value |= static_cast<uint64_t>(byte & 0x7F) << shift;
            if (!(byte & 0x80)) return value;
        }
        return Fail(), 0;
    }
    int64_t Signed() {
        const uint64_t raw = Varint();
        // Undoes `PutSigned`: raw 5 gives 2 with all bits flipped, which is -3.
        return static_cast<int64_t>((raw >> 1) ^ (~(raw & 1) + 1));
    }
    float Float() {
        uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) bits |= static_cast<uint32_t>(Byte()) << shift;
        return std::bit_cast<float>(bits);
    }
    glm::vec2 Vec() {
        const float x = Float();
        return {x, Float()};
    }
    std::string Text() {
        const uint64_t size = Varint();
        // Comparing with the bytes left, rather than adding `size` to `at`, cannot overflow on a
        // huge size.
        if (size > kMaxTextBytes || size > data.size() - at) return Fail(), std::string();
        std::string text(data.begin() + static_cast<std::ptrdiff_t>(at), data.begin() + static_cast<std::ptrdiff_t>(at + size));
        at += size;
        return text;
    }
    template <size_t N>
    void ChangedBits(std::array<uint8_t, N>& into) {
        const uint64_t count = Varint();
        // Testing `ok` stops the loop soon after the data runs out, however large the count claims
        // to be.
        for (uint64_t i = 0; i < count && ok; ++i) {
            const uint64_t index = Varint();
            const uint8_t bits = Byte();
            if (index >= N) return Fail();
            into[index] = bits;
        }
    }
    // Failure is lasting: with the cursor at the end every later `Byte` fails too, and the loop in
    // `Read` sees `AtEnd` and stops.
    void Fail() { ok = false, at = data.size(); }

private:
    const std::vector<uint8_t>& data;
    size_t at = 0;
    bool ok = true;
};

// The order here is the format. Each list and text is preceded by its length, and each row's value
// by a byte for its kind.
void PutHeader(std::vector<uint8_t>& out, const InputTape::Header& header) {
    out.insert(out.end(), kMagic, kMagic + kMagicBytes);
    PutText(out, header.version);
    PutVarint(out, header.seed);
    PutText(out, header.driver);
    out.push_back(static_cast<uint8_t>((header.headless ? 1 : 0) | (header.creative ? 2 : 0) | (header.consoleOpen ? 4 : 0)));
    PutVarint(out, header.sets.size());
    for (const std::string& set : header.sets) PutText(out, set);
    PutVarint(out, header.actions.size());
    for (const std::string& action : header.actions) PutText(out, action);
    PutText(out, header.testCrash);
    PutVarint(out, static_cast<uint64_t>(header.windowWidth));
    PutVarint(out, static_cast<uint64_t>(header.windowHeight));
    PutVarint(out, header.rows.size());
    for (const auto& [key, value] : header.rows) {
        PutText(out, key);
        if (const int* number = std::get_if<int>(&value)) {
            out.push_back(kInt);
            PutSigned(out, *number);
        } else if (const float* real = std::get_if<float>(&value)) {
            out.push_back(kFloat);
            PutFloat(out, *real);
        } else {
            out.push_back(kText);
            PutText(out, std::get<std::string>(value));
        }
    }
}

// Fields are taken unchecked, since a failure anywhere still shows in the final `Ok`.
bool ReadHeader(Bytes& in, InputTape::Header& header) {
    header.version = in.Text();
    header.seed = in.Varint();
    header.driver = in.Text();
    const uint8_t flags = in.Byte();
    header.headless = flags & 1;
    header.creative = flags & 2;
    header.consoleOpen = flags & 4;
    for (uint64_t n = in.Varint(); n > 0 && in.Ok(); --n) header.sets.push_back(in.Text());
    for (uint64_t n = in.Varint(); n > 0 && in.Ok(); --n) header.actions.push_back(in.Text());
    header.testCrash = in.Text();
    header.windowWidth = static_cast<int>(in.Varint());
    header.windowHeight = static_cast<int>(in.Varint());
    for (uint64_t n = in.Varint(); n > 0 && in.Ok(); --n) {
        std::string key = in.Text();
        switch (in.Byte()) {
            case kInt: header.rows.emplace_back(std::move(key), static_cast<int>(in.Signed())); break;
            case kFloat: header.rows.emplace_back(std::move(key), in.Float()); break;
            case kText: header.rows.emplace_back(std::move(key), in.Text()); break;
            default: in.Fail();
        }
    }
    return in.Ok();
}

}  // namespace

std::optional<InputTape> InputTape::Read(const std::filesystem::path& file, std::string& error) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        error = "cannot open " + file.string();
        return std::nullopt;
    }
    const std::vector<uint8_t> data((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    // The size test comes first so that the comparison stays inside the data.
    if (data.size() < kMagicBytes || std::memcmp(data.data(), kMagic, kMagicBytes) != 0) {
        error = file.string() + " is not an input recording of this game";
        return std::nullopt;
    }
    const std::vector<uint8_t> body(data.begin() + kMagicBytes, data.end());
    Bytes in(body);
    InputTape tape;
    if (!ReadHeader(in, tape.header)) {
        error = file.string() + " is cut short in its header";
        return std::nullopt;
    }
    // A record cut by a crash ends the tape where the last whole one ended.
    Frame frame;
    // `frame` lives across the whole loop: a field that a record leaves out keeps the value from
    // the records before it.
    while (!in.AtEnd() && !tape.endedCleanly) {
        switch (in.Byte()) {
            case kFrame: {
                const uint8_t bits = in.Byte();
                if (bits & kDelta) frame.deltaSeconds = in.Float();
                if (bits & kInterface) frame.interfaceSize = in.Vec();
                if (bits & kScreen) {
                    const int width = static_cast<int>(in.Varint());
                    frame.screenSize = {width, static_cast<int>(in.Varint())};
                }
                // Unlike the sizes and length, this is set anew by every frame record, so a lost
                // focus does not carry over.
                frame.focusLost = bits & kFocusLost;
                // A record that ran out of bytes has failed by now and is not added.
                if (in.Ok()) tape.frames.push_back(frame);
                break;
            }
            case kInput: {
                // An input record belongs to the frame begun last and changes only the fields it
                // names.
                Input::Latched input = tape.frames.empty() ? Input::Latched{} : tape.frames.back().input;
                const uint8_t bits = in.Byte();
                if (bits & kPointerFlags) {
                    const uint8_t flags = in.Byte();
                    input.pointerDown = flags & 1;
                    input.pointerUp = flags & 2;
                    input.pointerHeld = flags & 4;
                    input.canHover = flags & 8;
                }
                if (bits & kPointerAt) input.pointerPosition = in.Vec();
                if (bits & kPressAt) input.pressPosition = in.Vec();
                if (bits & kStick) input.stick = in.Vec();
                if (bits & kWheel) input.wheel = in.Vec();
                if (bits & kKeys) in.ChangedBits(input.keys);
                if (bits & kButtons) in.ChangedBits(input.buttons);
                if (in.Ok() && !tape.frames.empty()) tape.frames.back().input = input;
                // Frames that follow without an input record of their own start from this copy and
                // so repeat the input.
                frame.input = input;
                break;
            }
            case kClock: {
                // Readings are stored as differences: 1000 then 1016 is written as 1000 and 16.
                const int64_t reading = (tape.clockReadings.empty() ? 0 : tape.clockReadings.back()) + in.Signed();
                if (in.Ok()) tape.clockReadings.push_back(reading);
                break;
            }
            case kPress: {
                Press press;
                // Records carry no frame number; their place in the file gives it. A press before
                // any frame gets -1, which `PressDue` passes over.
                press.frame = static_cast<int>(tape.frames.size()) - 1;
                press.objectIndex = static_cast<uint32_t>(in.Varint());
                press.name = in.Text();
                if (in.Ok()) tape.presses.push_back(std::move(press));
                break;
            }
            case kDraw: {
                Press draw;
                draw.frame = static_cast<int>(tape.frames.size()) - 1;
                draw.draw = true;
                tape.presses.push_back(std::move(draw));
                break;
            }
            case kEnd: tape.endedCleanly = true; break;
            // An unknown tag ends the tape here, and the frames read so far are kept.
            default: in.Fail();
        }
    }
    // A tape cut after its header is still a result; `endedCleanly` then stays false.
    return tape;
}

// If the file cannot be created, the error is set and the descriptor stays -1. Later calls still
// take records, and `Flush` then drops them.
InputTapeWriter::InputTapeWriter(const std::filesystem::path& path, const InputTape::Header& header) : file(path) {
    // Never through a link: a planted one would have the game truncate a file elsewhere.
    descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (descriptor < 0) {
        error = "cannot create " + file.string() + ": " + std::strerror(errno);
        return;
    }
    PutHeader(pending, header);
    // `BeginFrame` flushes from 64 KiB on, so while one frame's records stay under that size,
    // appending does not reallocate the buffer that `FlushFromCrash` reads.
    pending.reserve(2 * kFlushBytes);
    // Writing the header at once means a crash in the very first frame still leaves a readable
    // one.
    Flush();
}

InputTapeWriter::~InputTapeWriter() {
    // Without `Finish` no end mark is written and pending bytes are lost, so the tape reads as a
    // session that stopped midway.
    if (descriptor >= 0) ::close(descriptor);
}

void InputTapeWriter::BeginFrame(float deltaSeconds, const glm::vec2& interfaceSize, const glm::ivec2& screenSize,
                                 bool focusLost) {
    // The frame before is whole now; a crash from here on keeps it.
    if (pending.size() >= kFlushBytes) Flush();
    // The zero holds the place of the bits, which are known only once the fields have been
    // compared.
    std::vector<uint8_t> record{kFrame, 0};
    uint8_t bits = focusLost ? kFocusLost : 0;
    // The remembered values start at -1, so a first frame with an ordinary length and sizes writes
    // all of them.
    if (deltaSeconds != lastDelta) bits |= kDelta, PutFloat(record, lastDelta = deltaSeconds);
    if (interfaceSize != lastInterfaceSize) bits |= kInterface, PutVec(record, lastInterfaceSize = interfaceSize);
    if (screenSize != lastScreenSize) {
        bits |= kScreen;
        lastScreenSize = screenSize;
        // Varints are unsigned, so a negative size is written as 0 instead of a huge number.
        PutVarint(record, static_cast<uint64_t>(std::max(screenSize.x, 0)));
        PutVarint(record, static_cast<uint64_t>(std::max(screenSize.y, 0)));
    }
    record[1] = bits;
    Put(record);
}

void InputTapeWriter::Latch(const Input::Latched& input) {
    // Unchanged input takes no bytes, as the reader repeats the last one.
    if (input == lastInput) return;
    std::vector<uint8_t> record{kInput, 0};
    uint8_t bits = 0;
    const Input::Latched& before = lastInput;
    if (input.pointerDown != before.pointerDown || input.pointerUp != before.pointerUp ||
        input.pointerHeld != before.pointerHeld || input.canHover != before.canHover) {
        // The four flags share one byte, so a change in one writes all of them.
        bits |= kPointerFlags;
        record.push_back(static_cast<uint8_t>((input.pointerDown ? 1 : 0) | (input.pointerUp ? 2 : 0) |
                                              (input.pointerHeld ? 4 : 0) | (input.canHover ? 8 : 0)));
    }
    if (input.pointerPosition != before.pointerPosition) bits |= kPointerAt, PutVec(record, input.pointerPosition);
    if (input.pressPosition != before.pressPosition) bits |= kPressAt, PutVec(record, input.pressPosition);
    if (input.stick != before.stick) bits |= kStick, PutVec(record, input.stick);
    if (input.wheel != before.wheel) bits |= kWheel, PutVec(record, input.wheel);
    if (input.keys != before.keys) bits |= kKeys, PutChangedBits(record, input.keys, before.keys);
    if (input.buttons != before.buttons) bits |= kButtons, PutChangedBits(record, input.buttons, before.buttons);
    record[1] = bits;
    // `before` refers to `lastInput`, so this must wait until every field has been compared.
    lastInput = input;
    Put(record);
}

void InputTapeWriter::ClockReading(int64_t wallMilliseconds) {
    std::vector<uint8_t> record{kClock};
    // The difference is signed because the clock may be set back.
    PutSigned(record, wallMilliseconds - lastReading);
    lastReading = wallMilliseconds;
    Put(record);
}

void InputTapeWriter::Press(uint32_t objectIndex, const std::string& name) {
    std::vector<uint8_t> record{kPress};
    PutVarint(record, objectIndex);
    PutText(record, name);
    Put(record);
}

void InputTapeWriter::DriverDraw() { Put({kDraw}); }

void InputTapeWriter::Put(const std::vector<uint8_t>& bytes) { pending.insert(pending.end(), bytes.begin(), bytes.end()); }

void InputTapeWriter::Flush() {
    // After one failed write everything later is dropped: records build on those before them, so a
    // gap would make the rest read wrongly.
    if (descriptor < 0 || !error.empty()) return pending.clear();
    size_t done = 0;
    while (done < pending.size()) {
        const ssize_t wrote = ::write(descriptor, pending.data() + done, pending.size() - done);
        // A signal interrupted the call before anything was written, so it is simply tried again.
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            // A write of zero bytes sets no `errno`, so it is reported as a full disk.
            error = "cannot write " + file.string() + ": " + std::strerror(wrote == 0 ? ENOSPC : errno);
            break;
        }
        done += static_cast<size_t>(wrote);
    }
    pending.clear();
}

void InputTapeWriter::FlushFromCrash() {
    if (descriptor < 0) return;
    // Works on `pending` in place and records no error, as building the message would allocate.
    size_t done = 0;
    while (done < pending.size()) {
        const ssize_t wrote = ::write(descriptor, pending.data() + done, pending.size() - done);
        if (wrote <= 0) return;
        done += static_cast<size_t>(wrote);
    }
}

bool InputTapeWriter::Finish() {
    if (descriptor < 0) return false;
    Put({kEnd});
    Flush();
    // Closing can report a write that failed late; an earlier error is kept as the first cause.
    if (::close(descriptor) != 0 && error.empty())
        error = "cannot finish writing " + file.string() + ": " + std::strerror(errno);
    // Keeps the destructor from closing the descriptor a second time.
    descriptor = -1;
    return error.empty();
}

}  // namespace korvex
