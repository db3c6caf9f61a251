/*
 * Turns emitter XML into a particle_config. parse loads the document, finds the root element and
 * fills a config that starts with its defaults; the small read helpers pass the current field
 * value as the fallback, so an absent element leaves the field alone. An embedded picture is
 * decoded and checked in stages, and a failure there costs just the picture. Bad XML, a missing
 * root or too many particles fail the whole parse.
 */
#include "platform/display/particle/particle_config.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <pugixml.hpp>

#include "platform/core/cipher.h"
#include "platform/core/inflate.h"
#include "platform/core/trace.h"

namespace vesk::platform {

namespace {

// Compares without regard to case. The loop stops at the end of the shorter name, so the last test
// is true only when both end together: "speed" does not match "speedVariance".
bool same_name(const char* in_a, const char* in_b) {
  for (; *in_a && *in_b; ++in_a, ++in_b)
    if (std::tolower(static_cast<unsigned char>(*in_a)) != std::tolower(static_cast<unsigned char>(*in_b)))
      return false;
  return *in_a == *in_b;
}

// Among children with the same name the first wins. With no match the result is a null node, which
// number() turns into the default.
pugi::xml_node child(const pugi::xml_node& in_root, const char* in_name) {
  for (auto n : in_root.children())
    if (same_name(n.name(), in_name)) return n;
  return {};
}

// A finite number from an attribute, or in_default when missing or not a number.
float number(const pugi::xml_node& in_node, const char* in_attr, float in_default) {
  if (!in_node) return in_default;
  auto a = in_node.attribute(in_attr);
  if (!a) return in_default;
  float v = a.as_float(std::nanf(""));
  // Infinity and NaN count as missing, so they never enter the settings and spread through later
  // arithmetic.
  return std::isfinite(v) ? v : in_default;
}

// io_value is both fallback and result, so it must hold the default before the call.
void read_value(const pugi::xml_node& in_root, const char* in_name, float& io_value) {
  io_value = number(child(in_root, in_name), "value", io_value);
}

// The two attributes fall back separately: an element with just x changes x and keeps y.
void read_xy(const pugi::xml_node& in_root, const char* in_name, float& io_x, float& io_y) {
  auto n = child(in_root, in_name);
  io_x = number(n, "x", io_x);
  io_y = number(n, "y", io_y);
}

void read_color(const pugi::xml_node& in_root, const char* in_name, particle_color& io_c) {
  auto n = child(in_root, in_name);
  io_c.r = number(n, "red", io_c.r);
  io_c.g = number(n, "green", io_c.g);
  io_c.b = number(n, "blue", io_c.b);
  io_c.a = number(n, "alpha", io_c.a);
}

// The width or height stored big-endian at in_at of the PNG header.
uint32_t be32_at(const std::string& in_bytes, std::size_t in_at) {
  // The caller must guarantee four bytes from in_at. Bytes 00 00 08 00 give 8 * 256 = 2048. The
  // cast to unsigned char stops bytes of 0x80 and above from being sign-extended over the higher
  // bits.
  uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(in_bytes[in_at + i]);
  return v;
}

// The picture of <texture data=…>, or null with the reason. The size on a side is read
// from the PNG header before anything decodes it: a few bytes may claim a picture that
// would take gigabytes of pixels.
std::shared_ptr<const std::string> embedded_png(std::string_view in_data, std::string& out_why) {
  // Base64 carries 3 bytes in 4 characters; gzip makes no PNG much larger than it is.
  if (in_data.size() > particle_config::MAX_EMBEDDED_TEXTURE_BYTES / 3 * 4 + 1024) {
    // With the 4 MiB bound the limit is 4194304 / 3 * 4 + 1024 = 5593428 characters, tested before
    // any decoding buffer is needed.
    out_why = "the payload is longer than any picture it may hold";
    return nullptr;
  }
  auto packed = base64_decode(in_data);
  if (!packed) {
    out_why = "the payload is not Base64";
    return nullptr;
  }
  std::string error;
  // The output bound matters because a short gzip stream can expand enormously.
  auto png = inflate_gzip(*packed, particle_config::MAX_EMBEDDED_TEXTURE_BYTES, &error);
  if (!png) {
    out_why = "the payload is not gzip within " + std::to_string(particle_config::MAX_EMBEDDED_TEXTURE_BYTES) +
              " bytes: " + error;
    return nullptr;
  }
  static constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
  // Signature, then the IHDR chunk's length and type, its width and its height.
  if (png->size() < 24 || std::string_view(*png).substr(0, 8) != signature || png->compare(12, 4, "IHDR") != 0) {
    out_why = "the picture is not a PNG";
    return nullptr;
  }
  const uint32_t w = be32_at(*png, 16), h = be32_at(*png, 20);
  const auto side = static_cast<uint32_t>(particle_config::MAX_EMBEDDED_TEXTURE_SIDE);
  // A side of exactly 2048 passes and 2049 is refused; a zero side is refused as well.
  if (w == 0 || h == 0 || w > side || h > side) {
    out_why = "the picture is " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " +
              std::to_string(side) + " on a side";
    return nullptr;
  }
  return std::make_shared<const std::string>(std::move(*png));
}

}  // namespace

// On failure the reason is written when out_error is given. On success out_error is left
// untouched.
std::optional<particle_config> particle_config::parse(std::string_view in_xml, std::string* out_error) {
  pugi::xml_document doc;
  auto result = doc.load_buffer(in_xml.data(), in_xml.size());
  if (!result) {
    if (out_error) *out_error = std::string("not XML: ") + result.description();
    return std::nullopt;
  }
  pugi::xml_node root;
  // There is no break, so if several top-level elements match, the last one is used.
  for (auto n : doc.children())
    if (same_name(n.name(), "particleEmitterConfig")) root = n;
  if (!root) {
    if (out_error) *out_error = "no particleEmitterConfig element";
    return std::nullopt;
  }

  particle_config c;
  if (auto t = child(root, "texture")) {
    c.texture_name = t.attribute("name").as_string();
    // The view points into memory owned by doc, which outlives its use here. A missing attribute
    // reads as empty and skips the picture without a warning.
    const std::string_view data = t.attribute("data").as_string();
    if (!data.empty()) {
      std::string why;
      c.embedded_texture = embedded_png(data, why);
      // Not fatal: embedded_texture stays null, texture_name is kept and parsing goes on.
      if (!c.embedded_texture) trace_warning("particle", "embedded texture of " + c.texture_name + " not used, " + why);
    }
  }
  // Starts at 0 so a missing element means gravity. Values other than exactly 1 also select
  // gravity.
  float kind = 0;
  read_value(root, "emitterType", kind);
  c.emitter = kind == 1 ? emitter_kind::radial : emitter_kind::gravity;
  read_xy(root, "sourcePosition", c.source_x, c.source_y);
  read_xy(root, "sourcePositionVariance", c.source_x_variance, c.source_y_variance);
  read_value(root, "speed", c.speed);
  read_value(root, "speedVariance", c.speed_variance);
  read_value(root, "particleLifeSpan", c.lifespan);
  read_value(root, "particleLifespanVariance", c.lifespan_variance);
  read_value(root, "angle", c.angle);
  read_value(root, "angleVariance", c.angle_variance);
  read_xy(root, "gravity", c.gravity_x, c.gravity_y);
  read_value(root, "radialAcceleration", c.radial_acceleration);
  read_value(root, "radialAccelVariance", c.radial_acceleration_variance);
  read_value(root, "tangentialAcceleration", c.tangential_acceleration);
  read_value(root, "tangentialAccelVariance", c.tangential_acceleration_variance);
  read_color(root, "startColor", c.start_color);
  read_color(root, "startColorVariance", c.start_color_variance);
  read_color(root, "finishColor", c.finish_color);
  read_color(root, "finishColorVariance", c.finish_color_variance);
  // Read as a float and range-checked before the cast, since converting a float too large for int
  // is undefined.
  float max_particles = static_cast<float>(c.max_particles);
  read_value(root, "maxParticles", max_particles);
  // A hostile count must not allocate the machine away.
  if (max_particles > static_cast<float>(MAX_PARTICLES)) {
    if (out_error)
      *out_error = "maxParticles " + std::to_string(static_cast<double>(max_particles)) + " is more than the " +
                   std::to_string(MAX_PARTICLES) + " one emitter may hold";
    return std::nullopt;
  }
  // Negative counts become 0 and fractions are cut off: -5 gives 0, 12.7 gives 12.
  c.max_particles = static_cast<int>(std::max(max_particles, 0.0f));
  read_value(root, "startParticleSize", c.start_size);
  read_value(root, "startParticleSizeVariance", c.start_size_variance);
  read_value(root, "finishParticleSize", c.finish_size);
  read_value(root, "finishParticleSizeVariance", c.finish_size_variance);
  read_value(root, "duration", c.duration);
  read_value(root, "maxRadius", c.max_radius);
  read_value(root, "maxRadiusVariance", c.max_radius_variance);
  read_value(root, "minRadius", c.min_radius);
  read_value(root, "minRadiusVariance", c.min_radius_variance);
  read_value(root, "rotatePerSecond", c.rotate_per_second);
  read_value(root, "rotatePerSecondVariance", c.rotate_per_second_variance);
  read_value(root, "rotationStart", c.rotation_start);
  read_value(root, "rotationStartVariance", c.rotation_start_variance);
  read_value(root, "rotationEnd", c.rotation_end);
  read_value(root, "rotationEndVariance", c.rotation_end_variance);
  // The integer defaults pass through floats to share read_value; 770 and 771 are exact in a
  // float, so missing elements keep them. A destination of 1 makes additive() true.
  float src = static_cast<float>(c.blend_source), dst = static_cast<float>(c.blend_destination);
  read_value(root, "blendFuncSource", src);
  read_value(root, "blendFuncDestination", dst);
  c.blend_source = static_cast<int>(src);
  c.blend_destination = static_cast<int>(dst);
  return c;
}

}  // namespace vesk::platform
