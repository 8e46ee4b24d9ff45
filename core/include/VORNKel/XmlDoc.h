#pragma once

#include <memory>

#include <VORNBase/Result.h>
#include <VORNBase/String.h>
#include <VORNKel/Export.h>

class VORNKelPartImportResult;

/// What the kernel utilities supply behind a VORNKelXmlDocReader.
class VORNKEL_API VORNKelXmlDocReaderImpl {
 public:
  virtual ~VORNKelXmlDocReaderImpl() = default;
  virtual VORNResult Initialize(const VORNString& path) = 0;
  virtual VORNResult Restore(VORNKelPartImportResult& result) = 0;
};

/// What the kernel utilities supply behind a VORNKelXmlDocWriter.
class VORNKEL_API VORNKelXmlDocWriterImpl {
 public:
  virtual ~VORNKelXmlDocWriterImpl() = default;
  virtual VORNResult Generate(VORNKelPartImportResult& result) = 0;
  virtual VORNResult Save(const VORNString& path, const VORNString& companion_path) = 0;
};

/// Restores a part import result from an XML document: Initialize, then Restore.
class VORNKEL_API VORNKelXmlDocReader {
 public:
  virtual ~VORNKelXmlDocReader();

  /// Starts afresh on the document at `path`. Fails unless registered kernel utilities supply a
  /// reader.
  virtual VORNResult Initialize(const VORNString& path);
  virtual VORNResult Restore(VORNKelPartImportResult& result);

 private:
  std::unique_ptr<VORNKelXmlDocReaderImpl> impl_;
};

/// Writes a part import result as an XML document: Generate, then Save.
class VORNKEL_API VORNKelXmlDocWriter {
 public:
  virtual ~VORNKelXmlDocWriter();

  /// Starts afresh on `result`. Fails unless registered kernel utilities supply a writer.
  virtual VORNResult Generate(VORNKelPartImportResult& result);
  /// What `companion_path` is used for is up to the kernel utilities.
  virtual VORNResult Save(const VORNString& path, const VORNString& companion_path);

 private:
  std::unique_ptr<VORNKelXmlDocWriterImpl> impl_;
};
