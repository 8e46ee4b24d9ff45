#include "tests/support/Files.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <VORNBase/FilePath.h>
#include <VORNBase/TemporaryFile.h>
#include <VORNBase/Uuid.h>

namespace vornkel::test {
namespace {

std::filesystem::path ToNative(const VORNString& path) {
  return std::u8string(path.str().begin(), path.str().end());
}

vorn::UniqueFile Open(const VORNString& path, const char* mode) {
  vorn::UniqueFile file(VORNFilePath(path).OpenFile(mode));
  if (!file) throw std::runtime_error("cannot open " + path.str());
  return file;
}

}  // namespace

ScratchDirectory::ScratchDirectory()
    : path_(VORNTemporaryDirectory::CreateAndGetPath("VORN tëst-部-" + VORNCreateUuid())) {
  if (path_.empty()) throw std::runtime_error("cannot make a scratch directory");
}

ScratchDirectory::~ScratchDirectory() { VORNTemporaryDirectory::Remove(path_); }

VORNString ScratchDirectory::PathOf(const VORNString& name) const {
  return (VORNFilePath(path_) + name).GetPath();
}

VORNString ScratchDirectory::Write(const VORNString& name, std::string_view contents) const {
  VORNString path = PathOf(name);
  std::filesystem::create_directories(ToNative(path).parent_path());
  WriteTextFile(path, contents);
  return path;
}

std::vector<std::string> ScratchDirectory::List() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(ToNative(path_))) {
    const std::u8string name = entry.path().filename().u8string();
    names.emplace_back(name.begin(), name.end());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadTextFile(const VORNString& path) {
  const vorn::UniqueFile file = Open(path, "r");
  std::string contents;
  char block[4096];
  while (const std::size_t size = std::fread(block, 1, sizeof block, file.get())) {
    contents.append(block, size);
  }
  return contents;
}

void WriteTextFile(const VORNString& path, std::string_view contents) {
  const vorn::UniqueFile file = Open(path, "w");
  if (contents.empty()) return;
  if (std::fwrite(contents.data(), 1, contents.size(), file.get()) != contents.size()) {
    throw std::runtime_error("cannot write " + path.str());
  }
}

bool FileExists(const VORNString& path) { return VORNFilePath(path).DoesFileExist(); }

}  // namespace vornkel::test
