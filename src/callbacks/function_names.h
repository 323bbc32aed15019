// Function names that cross between caller and kernel as texts.
#pragma once

namespace vxapi {

/// The other side's name for a function: a constant text, or `name` itself if that is null or not
/// in the table.
const char* KernelFunctionName(const char* name) noexcept;
const char* PublicFunctionName(const char* name) noexcept;

/// A null name leaves `*result` as it is.
inline void ConvertFunctionNameToKernel(const char* name, const char** result) {
  if (name) *result = KernelFunctionName(name);
}

inline void ConvertFunctionNameFromKernel(const char* name, const char** result) {
  if (name) *result = PublicFunctionName(name);
}

}  // namespace vxapi
