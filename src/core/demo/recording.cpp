/*
 * Turns a recording into base64 text and back. encode and decode walk the same fields in the same
 * order and with the same sizes, so a change to one needs the same change in the other, and texts
 * stored before it no longer fit.
 */
#include "core/demo/recording.h"

#include <algorithm>
#include <span>

#include "platform/storage/encoding.h"

namespace {

constexpr int byte = 1;
constexpr int word = 4;

template <class Number>
void append(std::vector<std::uint8_t>& bytes, Number number, int size) {
  for (int index = 0; index < size; ++index) {
    // Lowest byte first: 258 in four bytes becomes 2, 1, 0, 0.
    bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(number) >> 8 * index));
  }
}

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

  bool has(std::uint64_t count) const { return rest_.size() >= count; }

  /// Ask `has` first.
  template <class Number>
  Number take(int size) {
    std::uint32_t number = 0;
    for (int index = 0; index < size; ++index) number |= std::uint32_t{rest_[index]} << 8 * index;
    rest_ = rest_.subspan(size);
    return static_cast<Number>(number);
  }

 private:
  std::span<const std::uint8_t> rest_;
};

}  // namespace

std::string Recording::encode() const {
  std::vector<std::uint8_t> bytes;
  append(bytes, seed, word);
  append(bytes, actions.size(), byte);
  for (const InputAction action : actions) append(bytes, action, byte);
  append(bytes, frames.size(), word);
  for (const Frame& frame : frames) {
    // A rate over 255 is capped, since its low byte alone would turn 300 into 44.
    append(bytes, std::min(frame.frames_per_second, largest_byte), byte);
    for (const InputState state : frame.states) append(bytes, state, byte);
  }
  return encode_base64(bytes);
}

std::optional<Recording> Recording::decode(std::string_view text) {
  const auto bytes = decode_base64(text);
  if (!bytes) return {};
  ByteReader reader(*bytes);
  Recording recording;

  if (!reader.has(word + byte)) return {};
  recording.seed = reader.take<std::uint32_t>(word);
  const auto action_count = reader.take<std::uint64_t>(byte);

  if (!reader.has(action_count + word)) return {};
  recording.actions.resize(action_count);
  for (InputAction& action : recording.actions) action = reader.take<InputAction>(byte);
  const auto frame_count = reader.take<std::uint64_t>(word);

  // Checked before the frames are allocated, so a false count cannot ask for huge memory. With two
  // actions, three frames need 9 bytes. The 64-bit product cannot overflow, as the count has 32
  // bits and the factor is at most 256.
  if (!reader.has(frame_count * (byte + action_count))) return {};
  recording.frames.resize(frame_count);
  for (Frame& frame : recording.frames) {
    frame.frames_per_second = reader.take<int>(byte);
    frame.states.resize(action_count);
    for (InputState& state : frame.states) state = reader.take<InputState>(byte);
  }
  return recording;
}
