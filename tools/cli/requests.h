// The kiv_ requests as qxcore-cli sees them: parameter names and kinds,
// strict parsing of command-line arguments, and the call itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qxcli {

enum class Kind { Int32, Uint32, Uint64, Flag, String, Int32Array, Uint32Array, FlagArray };

const char *kind_name(Kind kind);

// One parsed argument; which member is used depends on the kind.
struct Value {
  int64_t integer = 0;            // Int32, Flag
  uint64_t unsigned_integer = 0;  // Uint32, Uint64
  std::string text;
  std::vector<int32_t> int32s;
  std::vector<uint32_t> uint32s;
  std::vector<uint8_t> flags;
};

struct Request;

// Parses the arguments of `request`; on failure returns false and sets
// `error` to a message that names the parameter and what it expects.
bool parse_arguments(const Request &request, const std::vector<std::string> &args,
                     std::vector<Value> &values, std::string &error);

// Makes the request; returns the kiv_ function's result (0 or -1).
int call_request(const Request &request, const std::vector<Value> &values);

const Request *find_request(const std::string &name);
const char *request_kiv_name(const Request &request);
size_t request_param_count(const Request &request);
// Whether its D-Bus method replies a kiv_result.
bool request_replies_result(const Request &request);

// The list of requests with their parameters, and the argument syntax.
std::string requests_help();
// One line: "kiv_x (method) name:type ..."
std::string request_synopsis(const Request &request);

}  // namespace qxcli
