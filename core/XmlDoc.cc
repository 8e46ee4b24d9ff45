#include <VORNKel/System.h>
#include <VORNKel/XmlDoc.h>

VORNKelXmlDocReader::~VORNKelXmlDocReader() = default;

VORNResult VORNKelXmlDocReader::Initialize(const VORNString& path) {
  auto* utils = VORNKelSystemKernelUtils::GetTheSystemKernelUtils();
  impl_.reset(utils ? utils->CreateXmlDocReaderImpl() : nullptr);
  if (!impl_) return VORNResult::Failure;
  return impl_->Initialize(path);
}

VORNResult VORNKelXmlDocReader::Restore(VORNKelPartImportResult& result) {
  if (!impl_) return VORNResult::Failure;
  return impl_->Restore(result);
}

VORNKelXmlDocWriter::~VORNKelXmlDocWriter() = default;

VORNResult VORNKelXmlDocWriter::Generate(VORNKelPartImportResult& result) {
  auto* utils = VORNKelSystemKernelUtils::GetTheSystemKernelUtils();
  impl_.reset(utils ? utils->CreateXmlDocWriterImpl() : nullptr);
  if (!impl_) return VORNResult::Failure;
  return impl_->Generate(result);
}

VORNResult VORNKelXmlDocWriter::Save(const VORNString& path, const VORNString& companion_path) {
  if (!impl_) return VORNResult::Failure;
  return impl_->Save(path, companion_path);
}
