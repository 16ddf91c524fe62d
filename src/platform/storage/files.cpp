#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

namespace {

/// Far more than the game ever writes. Anything larger is not ours, and must not fill the memory.
constexpr std::size_t largest_file = 16 << 20;

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags)
      : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() { close(); }

  explicit operator bool() const { return descriptor_ >= 0; }

  std::optional<std::string> read_all() const {
    std::string text;
    std::array<char, 16384> block;
    while (text.size() <= largest_file) {
      const ssize_t count = ::read(descriptor_, block.data(), block.size());
      if (count == 0) return text;
      if (count > 0) text.append(block.data(), count);
      if (count < 0 && errno != EINTR) break;
    }
    return std::nullopt;
  }

  bool write_all(std::string_view text) const {
    while (!text.empty()) {
      const ssize_t count = ::write(descriptor_, text.data(), text.size());
      if (count > 0) {
        text.remove_prefix(count);
      } else if (count == 0 || errno != EINTR) {
        return false;
      }
    }
    return true;
  }

  void copy_permissions(const fs::path& from) const {
    struct stat status;
    if (::stat(from.c_str(), &status) == 0) ::fchmod(descriptor_, status.st_mode & 0777);
  }

  bool sync() const { return ::fsync(descriptor_) == 0; }
  bool close() { return descriptor_ >= 0 && ::close(std::exchange(descriptor_, -1)) == 0; }

 private:
  int descriptor_;
};

bool replace(const fs::path& target, std::string_view text) {
  // Named after the process, so that two running games cannot mix their texts.
  const fs::path draft = target.string() + "." + std::to_string(::getpid()) + ".tmp";
  ::unlink(draft.c_str());
  OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL);
  if (!file) return false;
  file.copy_permissions(target);
  if (!file.write_all(text) || !file.sync() || !file.close() ||
      ::rename(draft.c_str(), target.c_str()) != 0) {
    ::unlink(draft.c_str());
    return false;
  }
  // Makes the new name survive a power cut. Not every file system can sync a folder.
  OpenFile(target.parent_path(), O_RDONLY | O_DIRECTORY).sync();
  return true;
}

}  // namespace

bool file_exists(const std::string& path) {
  std::error_code error;
  return fs::status(path, error).type() != fs::file_type::not_found;
}

std::optional<std::string> read_file(const std::string& path) {
  std::error_code error;
  // A pipe or a device could keep us waiting for ever.
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  const OpenFile file(path, O_RDONLY);
  return file ? file.read_all() : std::nullopt;
}

bool write_file(const std::string& path, std::string_view text) {
  if (text.size() > largest_file) return false;
  if (file_exists(path)) {
    const std::optional<std::string> present = read_file(path);
    if (!present) return false;
    if (*present == text) return true;
  }
  std::error_code error;
  // Following links keeps a file that the player has linked elsewhere in its place.
  const fs::path target = fs::weakly_canonical(fs::absolute(path, error), error);
  if (error || !target.has_filename()) return false;
  fs::create_directories(target.parent_path(), error);
  return !error && replace(target, text);
}
