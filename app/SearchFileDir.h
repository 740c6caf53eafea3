// Listing, making and emptying folders. Nothing here reports an error other than through its result.
#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

struct FileAttributeInfo {
  enum Type { File = 1, Directory = 2 };

  std::string name;
  Type type = File;
  struct stat status {};  // All zero when it cannot be read.
};

bool sortByFileName(const FileAttributeInfo& a, const FileAttributeInfo& b);

class SearchFileDir {
 public:
  static SearchFileDir* getInstance();

  static bool isHaveThisFile(const std::string& path);
  static bool isDir(const std::string& path);
  static long getPathSize(const std::string& path);
  // Makes the one folder, but not its parents.
  static void buildPath(const std::string& path);
  // Leaves the folder there and empty, but for sub-folders that have content.
  static void clearPath(const std::string& dir);
  // Adds the sub-folders and the files with one of the suffixes to `out`, and sorts it by name.
  static bool searchFileList(const std::string& dir, std::vector<FileAttributeInfo>& out,
                             const std::vector<std::string>& suffixes, bool dirsOnly);
  // Whether the suffix ends a longer name. "*.*" matches every name.
  static bool find_Last_mach(const std::string& name, const std::string& suffix);

  // Of the first or last "\", or else "/"; -1 without either.
  static int getSeparatorPos(const std::string& path);
  static int getLastSeparatorPos(const std::string& path);
  // Resolves ".." by the text alone.
  static std::string getRealPath(const std::string& path);
  // Runs a command in the shell and returns what it printed.
  static std::string cmd_system(const std::string& command);

  // The listing of "/", empty until initRootPath().
  void initRootPath();
  const std::vector<FileAttributeInfo>& getRootPath() const { return rootList; }
  const std::vector<FileAttributeInfo>& getRoot() const { return rootList; }
  // Resolves the caller's path, and tells whether it names an entry of that listing.
  bool isRootPath(std::string& path) const;

 private:
  static inline SearchFileDir* m_sSearchFileDir = nullptr;

  std::vector<FileAttributeInfo> rootList;
};
