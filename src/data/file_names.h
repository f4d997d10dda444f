#pragma once
// The bare names of the data files the working windows share.

namespace data {

inline constexpr const char* ToDoListFile = "TODOActv.FIL";
inline constexpr const char* ItemNameFile = "TODONAME.FIL";

}  // namespace data
