#pragma once

#include <VORNBase/Export.h>
#include <VORNBase/Result.h>
#include <VORNBase/String.h>

/// A library of the toolkit, loaded by base name ("VORNKelXML") from the directory that holds the
/// toolkit's libraries and from nowhere else. Its code stays loaded for the rest of the process, so
/// its functions and objects may outlive this object.
class VORN_API VORNLibrary {
 public:
  /// The two functions are `extern "C" void ()`; an empty name means that there is none.
  explicit VORNLibrary(VORNString base_name, VORNString init_function = VORNString(),
                       VORNString shutdown_function = VORNString());
  VORNLibrary(const VORNLibrary&) = delete;
  VORNLibrary& operator=(const VORNLibrary&) = delete;

  /// Calls the shutdown function if this object initialised the library and it is unloadable.
  ~VORNLibrary();

  /// False leaves the library initialised when this object goes.
  void SetUnloadable(bool unloadable) { unloadable_ = unloadable; }

  /// Loads the library and, if asked, calls its init function, once for this object. Fails when the
  /// library or the named init function is missing.
  VORNResult LoadAndInitialize(bool initialize);

  /// The exported C function of that name, as in `GetFunction<bool(int)>("Name")`. Null when it
  /// is missing or the library is not loaded.
  template <class Function>
  Function* GetFunction(const VORNString& name) const {
    return reinterpret_cast<Function*>(FindFunction(name));
  }

 private:
  using AnyFunction = void (*)();
  AnyFunction FindFunction(const VORNString& name) const;

  VORNString base_name_;
  VORNString init_function_;
  VORNString shutdown_function_;
  void* handle_ = nullptr;
  bool initialized_ = false;
  bool unloadable_ = true;
};
