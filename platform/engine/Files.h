// The app's two folders, the look-up of a file by its name, and whole-file reading and writing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

class Files {
 public:
  void setFolders(const std::string& resources, const std::string& writable);
  // Both end with "/".
  const std::string& resourcePath() const { return resources_; }
  const std::string& writablePath() const { return writable_; }

  // A relative folder lies among the resources.
  void addSearchPath(const std::string& folder);
  // The first file of that name along the search paths and then among the resources; empty when there
  // is none. An absolute name stands for itself.
  std::string fullPath(const std::string& name) const;
  // The whole file, as readFile reads it.
  std::optional<std::string> read(const std::string& name, std::size_t largest) const;

 private:
  std::string resources_;
  std::string writable_;
  std::vector<std::string> searchPaths_;
};

// Why readFile read nothing, besides what the system says.
enum class FileRefusal { NotRegular = 1, TooLong };
std::error_code make_error_code(FileRefusal refusal);

// The whole of a regular file of at most `largest` bytes, looked at before it is opened and again once it is,
// so that a folder, a pipe or a device swapped in between is not read either: opening or reading one could
// hold the app up for ever. Nothing when it is missing, cannot be read, is of another kind or is longer;
// `why` then tells which.
std::optional<std::string> readFile(const std::string& path, std::size_t largest,
                                    std::error_code* why = nullptr);

enum class FileAccess { Everyone, OwnerOnly };
// A file that can be fetched again need not wait for the disk.
enum class Durability { Flushed, Cached };

// A file written piece by piece into a temporary file beside it, which replaces it in one step on commit.
// Until then the file holds its old bytes, and a writer dropped uncommitted leaves nothing behind.
class FileWriter {
 public:
  explicit FileWriter(const std::string& path, FileAccess access = FileAccess::Everyone);
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // False once anything has failed.
  bool isOpen() const { return file_ >= 0; }
  bool write(std::string_view bytes);
  bool commit(Durability durability = Durability::Flushed);

 private:
  void discard();

  std::string path_;
  std::string temporary_;
  int file_ = -1;
};

// Replaces a file in one step: whatever happens, it holds the old bytes or the new ones. After a failure,
// errno tells why.
bool writeFile(const std::string& path, std::string_view bytes, FileAccess access = FileAccess::Everyone,
               Durability durability = Durability::Flushed);
// Removes from a folder what writeFile left there in a process that was killed.
void removeUnfinishedFiles(const std::string& folder);
// Whether a name in a folder is that of a FileWriter's temporary file.
bool isUnfinishedFile(std::string_view name);

}  // namespace engine

template <>
struct std::is_error_code_enum<engine::FileRefusal> : std::true_type {};
