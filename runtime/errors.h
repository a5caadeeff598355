// The run-time error stop.
#pragma once

namespace rt {

// Error numbers of the run-time error stop.
enum : int {
  err_file_not_found = 2,
  err_path_not_found = 3,
  err_too_many_open_files = 4,
  err_access_denied = 5,
  err_read_past_end = 100,
  err_write_failed = 101,
  err_not_open = 103,
  err_not_open_for_input = 104,
  err_not_open_for_output = 105,
  err_invalid_number = 106,
  err_negative_seek = 131,        // a typed file's position before its start
  err_file_system_refused = 162,  // any other refusal of a file operation by the file system
  err_division_by_zero = 200,
  err_range = 201,
  err_stack_overflow = 202,
  err_heap_exhausted = 203,
  err_invalid_pointer = 204,
  err_real_overflow = 205,
  err_invalid_real_op = 207,
  err_object_not_initialised = 210,
  err_integer_overflow = 215,
  err_access_violation = 216,
};

// Stops the program with run-time error n: the report, then exit code n.
[[noreturn]] void run_error(int n);

}  // namespace rt
