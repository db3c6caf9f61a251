// The save upload's body and the packet cipher are read by the game server, so their
// bytes must never change: these outputs were taken from the first implementation
// (form text, Base64 of it, prefix, form text again) and pin every later one.
#include <gtest/gtest.h>

#include <string>

#include "logic/network/http_connect.h"
#include "logic/util/util_crypt.h"
#include "platform/core/cipher.h"
#include "platform/core/http.h"

namespace vesk::test {
namespace {

using logic::network::form_fields;
using logic::network::http_connect;

// The document's start: Korean, a space, "&", "+/=", the unreserved marks, "%", escapes.
const std::string doc_head =
    "{\"user\":{\"i\":{\"name\":\"베스크 & co\",\"s\":\"a+b/c=d~e-f_g.h%i\\n\\t\",\"n\":[1,2.5,-3]}},\"ad\":{";

// Every body starts with the prefix and the Base64 of "uid=t1234567890123456&data=" and the head.
const std::string body_head =
    "data=qmvhzkedwrtalpxnoysjbcufgiqwertyuioplkjhgfdsazxcvdWlkPXQxMjM0NTY3ODkwMTIzNDU2JmRhdGE9JTdCJT"
    "IydXNlciUyMiUzQSU3QiUyMmklMjIlM0ElN0IlMjJuYW1lJTIyJTNBJTIyJUVCJUIyJUEwJUVDJThBJUE0JUVEJTgxJUFDJT"
    "IwJTI2JTIwY28lMjIlMkMlMjJzJTIyJTNBJTIyYSUyQmIlMkZjJTNEZH5lLWZfZy5oJTI1aSU1Q24lNUN0JTIyJTJDJTIybi"
    "UyMiUzQSU1QjElMkMyLjUlMkMtMyU1RCU3RCU3RCUyQyUyMmFkJTIyJTNBJTdC";

TEST(save_upload_wire, body_is_byte_identical_for_every_base64_tail) {
  struct row {
    const char* doc_tail;
    const char* body_tail;
  };
  // Form text lengths of 1, 2 and 0 modulo 3 ("==", "=", no padding), and a Base64 "+".
  const row rows[] = {
      {"}}", "JTdEJTdEJmRiX2lkeD0tMQ%3D%3D"},
      {"\"k\":\"\"}}", "JTIyayUyMiUzQSUyMiUyMiU3RCU3RCZkYl9pZHg9LTE%3D"},
      {"\"k\":\"~~~\"}}", "JTIyayUyMiUzQSUyMn5%2BfiUyMiU3RCU3RCZkYl9pZHg9LTE%3D"},
      {"\"k\":\"~~~~\"}}", "JTIyayUyMiUzQSUyMn5%2Bfn4lMjIlN0QlN0QmZGJfaWR4PS0x"},
  };
  const auto& net = http_connect::getInstance();
  for (const auto& r : rows) {
    SCOPED_TRACE(r.doc_tail);
    const form_fields fields{{"uid", "t1234567890123456"}, {"data", doc_head + r.doc_tail}, {"db_idx", "-1"}};
    EXPECT_EQ(net.soft_encrypt2_body(fields), body_head + r.body_tail);
  }
  // The body carries the caller's form text exactly.
  const form_fields fields{{"uid", "t1"}, {"data", doc_head + "}}"}, {"db_idx", "3"}};
  const std::string body = net.soft_encrypt2_body(fields);
  const std::string prefix = std::string("data=") + http_connect::DEFAULT_SOFT_ENCRYPT_PREFIX;
  ASSERT_EQ(body.rfind(prefix, 0), 0u);
  std::string b64 = body.substr(prefix.size());
  for (auto [from, to] : {std::pair{"%2B", "+"}, std::pair{"%2F", "/"}, std::pair{"%3D", "="}})
    for (auto at = b64.find(from); at != std::string::npos; at = b64.find(from)) b64.replace(at, 3, to);
  EXPECT_EQ(platform::base64_decode(b64), platform::form_encode(fields));
}

TEST(save_upload_wire, percent_and_base64_forms_of_every_byte) {
  std::string every;
  for (int i = 0; i < 256; ++i) every += static_cast<char>(i);
  EXPECT_EQ(platform::url_encode(every),
            "%00%01%02%03%04%05%06%07%08%09%0A%0B%0C%0D%0E%0F%10%11%12%13%14%15%16%17%18%19%1A%1B%1C%1D%1E%1F%20%"
            "21%22%23%24%25%26%27%28%29%2A%2B%2C-.%2F0123456789%3A%3B%3C%3D%3E%3F%40ABCDEFGHIJKLMNOPQRSTUVWXYZ%5B"
            "%5C%5D%5E_%60abcdefghijklmnopqrstuvwxyz%7B%7C%7D~%7F%80%81%82%83%84%85%86%87%88%89%8A%8B%8C%8D%8E%8F"
            "%90%91%92%93%94%95%96%97%98%99%9A%9B%9C%9D%9E%9F%A0%A1%A2%A3%A4%A5%A6%A7%A8%A9%AA%AB%AC%AD%AE%AF%B0%"
            "B1%B2%B3%B4%B5%B6%B7%B8%B9%BA%BB%BC%BD%BE%BF%C0%C1%C2%C3%C4%C5%C6%C7%C8%C9%CA%CB%CC%CD%CE%CF%D0%D1%D"
            "2%D3%D4%D5%D6%D7%D8%D9%DA%DB%DC%DD%DE%DF%E0%E1%E2%E3%E4%E5%E6%E7%E8%E9%EA%EB%EC%ED%EE%EF%F0%F1%F2%F3"
            "%F4%F5%F6%F7%F8%F9%FA%FB%FC%FD%FE%FF");
  // Bytes whose Base64 holds every symbol, "/" and "=" among them.
  std::string bytes;
  for (int i = 0; i < 64; ++i) bytes += static_cast<char>(i * 4 + 3);
  const std::string expected =
      "AwcLDxMXGx8jJysvMzc7P0NHS09TV1tfY2drb3N3e3%2BDh4uPk5ebn6Onq6%2Bzt7u%2Fw8fLz9PX29%2Fj5%2Bvv8%2Ff7%2Fw%3D%3D";
  EXPECT_EQ(platform::url_encode(platform::base64_encode(bytes)), expected);
  std::string appended = "x=";
  platform::base64_form_append(appended, bytes);
  EXPECT_EQ(appended, "x=" + expected);
}

TEST(save_upload_wire, packet_cipher_output_is_pinned) {
  auto& c = logic::util::util_crypt::getInstance();
  c.clear();
  EXPECT_EQ(c.encrypt(doc_head + "\"k\":\"\"}}"),
            "euIJnln3KI5n4AnVEgRVxmSqe9lB4C2yeQ8phe/3v0pvir9nSXc35SemRYxiDg8J8RAakBE7p5lrJzZZvuNzeJ4Udi7uujuoog4qk9P7"
            "3WNSZl8SxADZY5KK/qylQ/dqAVBF31pQY3on2Nrv76ZObQ==");
  EXPECT_EQ(c.encrypt("0123456789abcdef0123456789abcdef"), "tEnDmAxESNcIQUNfF1MFe6mo6uFJSukohezlKhTkHZ0=");
}

}  // namespace
}  // namespace vesk::test
