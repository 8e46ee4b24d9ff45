#include "backend/modeler/ModelFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <VORNBase/Exception.h>
#include <VORNMultiProc/Streams.h>

namespace vornkel::modeler {
namespace {

// The file's buffer: a face of a few hundred triangles is moved in one piece, and a large model in
// few system calls.
constexpr std::size_t kFileBufferBytes = 64 << 10;
// The most that a written file's buffer takes: a file written in larger pieces is kept by the
// system in larger pages, which the reader copies and the remover frees in fewer steps.
constexpr std::size_t kWriteBufferBytes = 1 << 20;

// The fewest bytes that each kind takes in the file: a tag and the size of a name, and for a face
// the counts of its points and triangles; a body adds the counts of its three lists.
constexpr std::size_t kEntityBytes = sizeof(unsigned) + sizeof(unsigned);
constexpr std::size_t kFaceBytes = kEntityBytes + 2 * sizeof(int);
constexpr std::size_t kBodyBytes = kEntityBytes + 3 * sizeof(int);

constexpr VORNSystemType kKernels[] = {VORNSystemType::None, VORNSystemType::Ordo,
                                       VORNSystemType::QMX, VORNSystemType::Parasolid};
constexpr VORNUnit kUnits[] = {VORNUnit::Unknown,    VORNUnit::Micrometer, VORNUnit::Millimeter,
                               VORNUnit::Centimeter, VORNUnit::Decimeter,  VORNUnit::Meter,
                               VORNUnit::Inch,       VORNUnit::Foot,       VORNUnit::Kilometer};

/// The file's bytes as the reader asks for them, in the form of a `VORNIPCInStream`, so that a
/// large file needs no copy of its own in memory on its way into the model.
class FileInStream {
 public:
  /// Opens the file; see `IsOpen`.
  explicit FileInStream(const VORNFilePath& path)
      : buffer_(std::make_unique_for_overwrite<std::byte[]>(kFileBufferBytes)), file_(path) {}

  bool IsOpen() const { return file_.IsOpen(); }

  FileInStream& operator>>(int& value) { return Take(&value, sizeof value); }
  FileInStream& operator>>(unsigned& value) { return Take(&value, sizeof value); }
  FileInStream& operator>>(VORNString& text) {
    unsigned size = 0;
    *this >> size;
    std::string bytes;
    TakeInPieces(size, bytes);
    text = std::move(bytes);
    return *this;
  }

  /// A negative count reads as 0. What a count promises is believed only as far as the bytes go.
  int ReadCount(std::size_t) {
    int count = 0;
    *this >> count;
    return std::max(count, 0);
  }

  template <class T>
  void ReadBlock(std::size_t count, std::vector<T>& values) {
    values.clear();
    TakeInPieces(count, values);
  }

  /// Whether all of the file has been read. Once the bytes read are as many as the file had when it
  /// was opened, the system need not be asked.
  bool IsAtEnd() {
    return next_ == end_ && (bytes_read_ == file_.GetSizeWhenOpened() || !Refill());
  }

 private:
  // Memory is given to a list only for the bytes that have arrived, whatever its count says.
  static constexpr std::size_t kPieceBytes = 1 << 20;

  FileInStream& Take(void* data, std::size_t size) {
    if (size > static_cast<std::size_t>(end_ - next_)) {
      return TakeAcrossRefills(static_cast<std::byte*>(data), size);
    }
    std::memcpy(data, next_, size);
    next_ += size;
    return *this;
  }

  /// The rest of what the buffer holds, then what follows it: a part that would fill the buffer is
  /// read straight to its place.
  FileInStream& TakeAcrossRefills(std::byte* to, std::size_t size) {
    while (size > 0) {
      std::size_t moved = 0;
      if (next_ != end_) {
        moved = std::min(size, static_cast<std::size_t>(end_ - next_));
        std::memcpy(to, next_, moved);
        next_ += moved;
      } else if (size >= kFileBufferBytes) {
        moved = Read(to, size);
      } else if (Refill()) {
        continue;
      }
      if (moved == 0) VORNIPCInStream::Refuse("The record ends early.");
      to += moved;
      size -= moved;
    }
    return *this;
  }

  /// Whether more bytes came into the buffer.
  bool Refill() {
    next_ = buffer_.get();
    end_ = next_ + Read(next_, kFileBufferBytes);
    return next_ != end_;
  }

  std::size_t Read(void* data, std::size_t size) {
    const std::optional<std::size_t> read = file_.Read(data, size);
    if (!read) VORNIPCInStream::Refuse("The file cannot be read.");
    bytes_read_ += *read;
    return *read;
  }

  template <class List>
  void TakeInPieces(std::size_t count, List& list) {
    using T = typename List::value_type;
    for (std::size_t taken = 0; taken < count;) {
      const std::size_t piece = std::min(count - taken, kPieceBytes / sizeof(T));
      list.resize(taken + piece);
      Take(list.data() + taken, piece * sizeof(T));
      taken += piece;
    }
  }

  std::unique_ptr<std::byte[]> buffer_;
  std::byte* next_ = nullptr;  // The bytes of the buffer not yet taken, up to `end_`.
  std::byte* end_ = nullptr;
  vorn::InputFile file_;
  std::uintmax_t bytes_read_ = 0;
};

template <class In, class Enum, std::size_t N>
Enum ReadOneOf(In& in, const Enum (&values)[N], const char* what) {
  int value = 0;
  in >> value;
  const auto* found = std::find(std::begin(values), std::end(values), static_cast<Enum>(value));
  if (found == std::end(values))
    VORNIPCInStream::Refuse(VORNString("The file names no such ") + what);
  return *found;
}

/// Whether each index is at least 0 and below `count`: as unsigned, a negative index is as far out
/// as a large one. The indices go in blocks of a fixed length, whose checks the compiler makes
/// several at a time and without a branch for each.
bool AreAllBelow(const std::vector<int>& indices, unsigned count) {
  constexpr std::ptrdiff_t kBlock = 32;
  const int* index = indices.data();
  const int* const end = index + indices.size();
  unsigned outside = 0;
  for (; end - index >= kBlock; index += kBlock) {
    unsigned in_block = 0;
    for (std::ptrdiff_t i = 0; i < kBlock; ++i) {
      in_block |= static_cast<unsigned>(index[i]) >= count;
    }
    outside |= in_block;
  }
  for (; index != end; ++index) outside |= static_cast<unsigned>(*index) >= count;
  return outside == 0;
}

/// Reads the file, and collects the tags, whose uniqueness is checked once all are known.
template <class In>
class Reader {
 public:
  explicit Reader(In& in) : in_(in) {}

  void Read(Model& model) {
    model.kernel = ReadOneOf(in_, kKernels, "kernel.");
    model.unit = ReadOneOf(in_, kUnits, "unit.");
    in_ >> model.last_tag;
    Read(model.bodies, kBodyBytes);
    Read(model.construction_geometry, kEntityBytes);
    CheckTags(model.last_tag);
  }

 private:
  void Read(Entity& entity) {
    in_ >> entity.tag >> entity.name;
    tags_.push_back(entity.tag);
  }

  void Read(Face& face) {
    Read(static_cast<Entity&>(face));
    VORNFacets& facets = face.facets;
    in_.ReadBlock(in_.ReadCount(sizeof(float)), facets.points);
    in_.ReadBlock(in_.ReadCount(sizeof(int)), facets.triangles);
    if (facets.points.size() % 3 != 0 || facets.triangles.size() % 3 != 0) {
      VORNIPCInStream::Refuse("A face has a part of a point or of a triangle.");
    }
    // The count of points came as an int, so it fits.
    if (!AreAllBelow(facets.triangles, static_cast<unsigned>(facets.points.size() / 3))) {
      VORNIPCInStream::Refuse("A triangle names a point that its face does not have.");
    }
  }

  void Read(Body& body) {
    Read(static_cast<Entity&>(body));
    Read(body.faces, kFaceBytes);
    Read(body.edges, kEntityBytes);
    Read(body.vertices, kEntityBytes);
  }

  template <class T>
  void Read(std::deque<T>& list, std::size_t min_size) {
    for (int count = in_.ReadCount(min_size); count > 0; --count) Read(list.emplace_back());
  }

  /// Each entity has a tag of its own, given out by counting up to the model's last.
  void CheckTags(unsigned last_tag) {
    std::sort(tags_.begin(), tags_.end());
    const bool counted = tags_.empty() || (tags_.front() > 0 && tags_.back() <= last_tag);
    if (!counted || std::adjacent_find(tags_.begin(), tags_.end()) != tags_.end()) {
      VORNIPCInStream::Refuse("The tags of the entities are not those that a model gives out.");
    }
  }

  In& in_;
  std::vector<unsigned> tags_;
};

/// Counts the bytes that a `FileOutStream` would write, until they fill its buffer.
class ByteCount {
 public:
  ByteCount& operator<<(int) { return Add(sizeof(int)); }
  ByteCount& operator<<(unsigned) { return Add(sizeof(unsigned)); }
  ByteCount& operator<<(const VORNString& text) {
    return Add(sizeof(unsigned) + text.str().size());
  }

  template <class T>
  void WriteBlock(const std::vector<T>& values) {
    Add(values.size() * sizeof(T));
  }

  /// Whether the rest cannot change the answer.
  bool IsFull() const { return bytes_ >= kWriteBufferBytes; }
  std::size_t BufferBytes() const { return std::clamp<std::size_t>(bytes_, 1, kWriteBufferBytes); }

 private:
  ByteCount& Add(std::size_t bytes) {
    bytes_ += bytes;
    return *this;
  }

  std::size_t bytes_ = 0;
};

/// Writes the primitives as a `VORNIPCOutStream` lays them out, but straight into the file, so that
/// a large model needs no copy of its own in memory on its way out.
class FileOutStream {
 public:
  /// Makes the file anew, to be written through a buffer of `buffer_bytes`; see `Close`.
  FileOutStream(const VORNFilePath& path, std::size_t buffer_bytes)
      : buffer_(std::make_unique_for_overwrite<char[]>(buffer_bytes)),
        file_(path.OpenFile("w")),
        has_failed_(!file_) {
    if (file_) std::setvbuf(file_.get(), buffer_.get(), _IOFBF, buffer_bytes);
  }

  /// Never: the file takes all there is.
  bool IsFull() const { return false; }

  FileOutStream& operator<<(int value) { return Put(&value, sizeof value); }
  FileOutStream& operator<<(unsigned value) { return Put(&value, sizeof value); }
  FileOutStream& operator<<(const VORNString& text) {
    *this << static_cast<unsigned>(text.str().size());
    return Put(text.c_str(), text.str().size());
  }

  template <class T>
  void WriteBlock(const std::vector<T>& values) {
    Put(values.data(), values.size() * sizeof(T));
  }

  /// Closes the file; true when all that was written has reached it.
  bool Close() {
    const bool closed = file_ && std::fclose(file_.release()) == 0;
    return closed && !has_failed_;
  }

 private:
  FileOutStream& Put(const void* data, std::size_t size) {
    if (size > 0 && !has_failed_) has_failed_ = std::fwrite(data, size, 1, file_.get()) != 1;
    return *this;
  }

  std::unique_ptr<char[]> buffer_;  // Before the file, which uses it until it is closed.
  vorn::UniqueFile file_;
  bool has_failed_;
};

// Each writes to a `FileOutStream`, or to a `ByteCount`, which may stop them early.

template <class Out, class T>
void Write(Out& out, const std::deque<T>& list);

template <class Out>
void Write(Out& out, const Entity& entity) {
  out << entity.tag << entity.name;
}

template <class Out>
void Write(Out& out, const Face& face) {
  Write(out, static_cast<const Entity&>(face));
  (out << static_cast<int>(face.facets.points.size())).WriteBlock(face.facets.points);
  (out << static_cast<int>(face.facets.triangles.size())).WriteBlock(face.facets.triangles);
}

template <class Out>
void Write(Out& out, const Body& body) {
  Write(out, static_cast<const Entity&>(body));
  Write(out, body.faces);
  Write(out, body.edges);
  Write(out, body.vertices);
}

template <class Out, class T>
void Write(Out& out, const std::deque<T>& list) {
  out << static_cast<int>(list.size());
  for (const T& item : list) {
    if (out.IsFull()) return;
    Write(out, item);
  }
}

template <class Out>
void Write(Out& out, const Model& model) {
  out << static_cast<int>(model.kernel) << static_cast<int>(model.unit) << model.last_tag;
  Write(out, model.bodies);
  Write(out, model.construction_geometry);
}

bool IsAtEnd(VORNIPCInStream& in) { return in.GetBytesLeft() == 0; }
bool IsAtEnd(FileInStream& in) { return in.IsAtEnd(); }

template <class In>
VORNUseCountedHolder<Model> ReadWhole(In& in) {
  try {
    auto model = VORNMakeHolder<Model>();
    Reader<In>(in).Read(*model);
    return IsAtEnd(in) ? model : nullptr;
  } catch (const VORNException&) {
    return nullptr;
  }
}

}  // namespace

bool WriteModel(const Model& model, const VORNFilePath& path) {
  // The buffer is no larger than the file. A child that writes one small model after another takes
  // it anew from the heap each time and uses only its start: a far larger one would begin wherever
  // the small blocks that earlier jobs left behind end, further up the heap with each job, and
  // bring pages into use that no job had touched.
  ByteCount count;
  Write(count, model);
  FileOutStream out(path, count.BufferBytes());
  Write(out, model);
  return out.Close();
}

VORNUseCountedHolder<Model> ReadModel(std::span<const std::byte> bytes) {
  VORNIPCInStream in(bytes);
  return ReadWhole(in);
}

VORNUseCountedHolder<Model> ReadModel(const VORNFilePath& path) {
  FileInStream in(path);
  return in.IsOpen() ? ReadWhole(in) : nullptr;
}

}  // namespace vornkel::modeler
