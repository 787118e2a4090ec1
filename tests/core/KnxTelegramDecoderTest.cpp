/*
 * Checks KnxTelegramDecoder with datagrams laid out as KNXnet/IP routing indications, written as
 * hex text, built from a struct with one-field overrides, or filled at random. A datagram goes
 * through parse and must come back either as a telegram with service, addresses, type label and
 * printable value, or as nothing. Value decoding is also driven directly, without a frame around
 * it, so number formats and type fallbacks can be listed in one table. The small wrappers at the
 * top only shorten the calls. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <random>

#include "utils/KnxTelegramDecoder.h"

namespace knx_telegram_decoder_test {

using namespace orbisane;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Collects hex digits in pairs and skips blanks, so the spacing of the text is free. A single
// digit left at the end is dropped, because a byte is pushed only once two digits are there.
Bytes hex(std::string_view text) {
  Bytes bytes;
  std::string digits;
  for (const char c : text) {
    if (c == ' ') continue;
    digits += c;
    if (digits.size() == 2) {
      bytes.push_back(static_cast<std::uint8_t>(std::stoul(digits, nullptr, 16)));
      digits.clear();
    }
  }
  return bytes;
}

// A routing indication of a group telegram from 1.1.5 to 1/1/1: the additional information, the
// second control field, the NPDU length, the TPCI/APCI bytes and the data; the total length in the
// header is the datagram's own unless given.
struct Frame {
  // Its size goes into the one byte at offset 7, and its content moves every later field back by
  // that many bytes.
  Bytes additionalInfo;
  // The top bit says the destination is a group address. 0x60 differs from the default only in
  // that bit and so addresses an individual device.
  std::uint8_t control2 = 0xE0;
  // Left empty, it becomes data.size() + 1: the count covers the APCI byte and the data but not
  // the TPCI byte, so two data bytes give 3.
  std::optional<std::uint8_t> npduLength;
  std::uint8_t tpci = 0x00;
  // The service is a four-bit number: the low two bits of tpci followed by the top two bits of
  // this byte. 0x00 is a read, 0x40 a response and 0x80 a write. The low six bits carry the value
  // when no data bytes follow, so 0x81 writes a 1.
  std::uint8_t apci = 0x80;
  Bytes data;
  std::optional<std::uint16_t> totalLength;
  std::uint16_t serviceType = 0x0530;
  std::uint8_t messageCode = 0x29;

  // Lays the fields out in wire order with a placeholder for the total length, which depends on
  // the finished size and is patched in last.
  Bytes bytes() const {
    Bytes out = {0x06,
                 0x10,
                 static_cast<std::uint8_t>(serviceType >> 8),
                 static_cast<std::uint8_t>(serviceType),
                 0,
                 0,
                 messageCode,
                 static_cast<std::uint8_t>(additionalInfo.size())};
    out.insert(out.end(), additionalInfo.begin(), additionalInfo.end());
    // The source 0x1105 splits into 4, 4 and 8 bits as 1.1.5, and the destination 0x0901 into 5, 3
    // and 8 bits as 1/1/1.
    const Bytes rest = {0xBC,
                        control2,
                        0x11,
                        0x05,
                        0x09,
                        0x01,
                        npduLength.value_or(static_cast<std::uint8_t>(data.size() + 1)),
                        tpci,
                        apci};
    out.insert(out.end(), rest.begin(), rest.end());
    out.insert(out.end(), data.begin(), data.end());
    // Without an override, two data bytes and no additional information give 8 + 9 + 2 = 19. An
    // override lets the header disagree with the real size.
    const std::uint16_t total = totalLength.value_or(static_cast<std::uint16_t>(out.size()));
    out[4] = static_cast<std::uint8_t>(total >> 8);
    out[5] = static_cast<std::uint8_t>(total);
    return out;
  }
};

// Passes no time of receipt, so tests going through here compare single fields and not the whole
// telegram.
std::optional<KnxTelegram> parse(const Bytes& datagram, const KnxTypeMap& types = {}) {
  return KnxTelegramDecoder::parse(datagram, types);
}

// The first part is the type label the value was decoded with, empty if no type fitted; the second
// is the text shown.
std::pair<std::optional<std::string>, std::string> decode(const Bytes& payload,
                                                          std::optional<std::string> type) {
  return KnxTelegramDecoder::decodeValue(payload, type);
}

}  // namespace

TEST(KnxTelegramDecoder, WriteOfSixBitValueFromTheWire) {
  // A fixed time is handed in so that the whole telegram, time included, can be compared for
  // equality.
  const auto now = std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000));
  const auto telegram =
      KnxTelegramDecoder::parse(hex("06 10 05 30 00 11 29 00 BC E0 11 05 09 01 01 00 81"), {}, now);
  ASSERT_TRUE(telegram);
  EXPECT_EQ(*telegram, (KnxTelegram{now, "inbound", "GroupValue_Write", "1.1.5", "1/1/1", "1.x", "ON"}));
}

TEST(KnxTelegramDecoder, ServicesValuesAndImportedTypes) {
  struct Case {
    const char* name;
    Bytes datagram;
    // Keys are compared as text: "01/1/1" does not match the telegram's "1/1/1", and the value is
    // then decoded by its size.
    KnxTypeMap types;
    const char* service;
    std::optional<std::string> dpt;
    std::string value;
  };
  // The two-byte value 0x0C1A has exponent 1 and mantissa 1050, so it is 1050 * 2 * 0.01 = 21. In
  // 0x8A24 the sign bit is set and the mantissa bits are 548, which gives (548 - 2048) * 2 * 0.01
  // = -30. A type whose size does not fit the data, such as 5.001 with two bytes, is ignored in
  // favour of a guess.
  const Case cases[] = {
      {"one data byte",
       hex("06 10 05 30 00 12 29 00 BC E0 11 05 09 01 02 00 80 FF"),
       {},
       "GroupValue_Write",
       "5.x",
       "255"},
      {"one data byte as 5.001",
       hex("06 10 05 30 00 12 29 00 BC E0 11 05 09 01 02 00 80 FF"),
       {{"1/1/1", "5.001"}},
       "GroupValue_Write",
       "5.001",
       "100 %"},
      {"temperature",
       Frame{.data = {0x0C, 0x1A}}.bytes(),
       {{"1/1/1", "9.001"}},
       "GroupValue_Write",
       "9.001",
       "21"},
      {"negative temperature",
       Frame{.data = {0x8A, 0x24}}.bytes(),
       {{"1/1/1", "9.001"}},
       "GroupValue_Write",
       "9.001",
       "-30"},
      {"read", Frame{.apci = 0x00}.bytes(), {{"1/1/1", "9.001"}}, "GroupValue_Read", std::nullopt, ""},
      {"response", Frame{.apci = 0x40, .data = {0x0C, 0x1A}}.bytes(), {}, "GroupValue_Response", "9.x", "21"},
      {"six-bit response", Frame{.apci = 0x40}.bytes(), {}, "GroupValue_Response", "1.x", "OFF"},
      {"three bytes without type",
       Frame{.data = {0x0A, 0xFF, 0x01}}.bytes(),
       {},
       "GroupValue_Write",
       std::nullopt,
       "0aff01"},
      {"5.001 with two bytes guesses",
       Frame{.data = {0x0C, 0x1A}}.bytes(),
       {{"1/1/1", "5.001"}},
       "GroupValue_Write",
       "9.x",
       "21"},
      {"leading zeros do not match",
       Frame{.data = {0x80}}.bytes(),
       {{"01/1/1", "5.001"}},
       "GroupValue_Write",
       "5.x",
       "128"},
      {"extended frame",
       Frame{.additionalInfo = {0x03, 0x01, 0xAA}, .data = {0x0C, 0x1A}}.bytes(),
       {},
       "GroupValue_Write",
       "9.x",
       "21"},
      {"text",
       Frame{.data = {'H', 'a', 'l', 'l', 0, 0}}.bytes(),
       {{"1/1/1", "16.000"}},
       "GroupValue_Write",
       "16.000",
       "Hall"},
      {"bytes past the total length",
       [] {
         // The header already holds 19 when the extra byte is appended, so that byte lies outside
         // the telegram and must not turn the value into three bytes of hex.
         Bytes bytes = Frame{.data = {0x0C, 0x1A}}.bytes();
         bytes.push_back(0x55);
         return bytes;
       }(),
       {},
       "GroupValue_Write",
       "9.x",
       "21"},
  };
  for (const Case& c : cases) {
    const auto telegram = parse(c.datagram, c.types);
    // ASSERT ends the test here, since the lines below dereference the optional.
    ASSERT_TRUE(telegram) << c.name;
    EXPECT_EQ(telegram->service, c.service) << c.name;
    EXPECT_EQ(telegram->source, "1.1.5") << c.name;
    EXPECT_EQ(telegram->destination, "1/1/1") << c.name;
    EXPECT_EQ(telegram->dpt, c.dpt) << c.name;
    EXPECT_EQ(telegram->value, c.value) << c.name;
  }
}

TEST(KnxTelegramDecoder, DatagramsThatAreNoGroupTelegram) {
  const Frame write{.data = {0x0C, 0x1A}};
  // Edits a fresh copy of the valid frame, so a case differs from a decodable datagram only by its
  // own change.
  auto changed = [&](auto edit) {
    Bytes bytes = write.bytes();
    edit(bytes);
    return bytes;
  };
  // The lengths are chosen close to the limit as well as far beyond it. The frame with two data
  // bytes is 19 long, so a total length of 20 is one too many, and an NPDU length of 4 asks for
  // three data bytes where two exist. The service numbers 3, 4 and 15 sit just above write (2) and
  // at the top of the four-bit range; 4 and 15 need the bits in tpci, and a decoder reading only
  // the apci byte would take 4 for a read.
  const std::pair<const char*, Bytes> cases[] = {
      {"empty", {}},
      {"header only", hex("06 10 05 30 00 06")},
      {"twelve bytes", hex("06 10 05 30 00 0C 29 00 BC E0 11 05")},
      {"tunnelling request", Frame{.data = {0x0C, 0x1A}, .serviceType = 0x0420}.bytes()},
      {"search request", Frame{.data = {0x0C, 0x1A}, .serviceType = 0x0201}.bytes()},
      {"message code 0x11", Frame{.data = {0x0C, 0x1A}, .messageCode = 0x11}.bytes()},
      {"individual destination", Frame{.control2 = 0x60, .data = {0x0C, 0x1A}}.bytes()},
      {"apci 3", Frame{.apci = 0xC0, .data = {0x01}}.bytes()},
      {"apci 4", Frame{.tpci = 0x01, .apci = 0x00}.bytes()},
      {"apci 15", Frame{.tpci = 0x03, .apci = 0xC0}.bytes()},
      {"header length 7", changed([](Bytes& b) { b[0] = 0x07; })},
      {"protocol version 2.0", changed([](Bytes& b) { b[1] = 0x20; })},
      {"total length beyond the datagram", Frame{.data = {0x0C, 0x1A}, .totalLength = 20}.bytes()},
      {"huge total length", Frame{.data = {0x0C, 0x1A}, .totalLength = 0xFFFF}.bytes()},
      {"additional information beyond the datagram", changed([](Bytes& b) { b[7] = 0xFF; })},
      {"npdu length zero", Frame{.npduLength = 0, .data = {}}.bytes()},
      {"npdu length beyond the datagram", Frame{.npduLength = 4, .data = {0x0C, 0x1A}}.bytes()},
      {"huge npdu length", Frame{.npduLength = 0xFF, .data = {0x0C, 0x1A}}.bytes()},
  };
  for (const auto& [name, datagram] : cases) EXPECT_FALSE(parse(datagram)) << name;
}

TEST(KnxTelegramDecoder, EveryTruncationOfAFrameGivesNothing) {
  // The frame is 8 + 2 + 9 + 4 = 23 bytes long. It has to decode whole, or the failures below
  // would prove nothing.
  const Bytes full = Frame{.additionalInfo = {0x01, 0x02}, .data = {0x41, 0xAC, 0x00, 0x00}}.bytes();
  ASSERT_TRUE(parse(full));
  for (std::size_t n = 0; n < full.size(); ++n) {
    // Here the header still announces 23 bytes, so the total length alone gives the cut away.
    EXPECT_FALSE(parse(Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n)))) << n;
    // Even when the header's total length is made to agree with the cut.
    Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
    // The total length sits at offsets 4 and 5, which exist only from six bytes on. Once it agrees
    // with the cut, the inner lengths have to expose the missing bytes. The high byte can be 0
    // because n stays below 23.
    if (n > 5) {
      cut[4] = 0;
      cut[5] = static_cast<std::uint8_t>(n);
    }
    EXPECT_FALSE(parse(cut)) << "agreeing length " << n;
  }
}

TEST(KnxTelegramDecoder, RandomFramesNeverThrowAndGiveWellFormedTelegrams) {
  // A fixed seed makes a failing round repeatable.
  std::mt19937 random(37);
  std::uniform_int_distribution<int> byte(0, 255);
  // The smallest size keeps the writes below in bounds: the highest index is k + 13 with k at most
  // 7, so 20.
  std::uniform_int_distribution<std::size_t> size(24, 300);
  int decoded = 0;
  for (int round = 0; round < 20000; ++round) {
    Bytes datagram(size(random));
    for (auto& b : datagram) b = static_cast<std::uint8_t>(byte(random));
    // A valid header with the true size gets the random rest past the first checks. Sizes above
    // 255 need both length bytes.
    const std::uint8_t head[] = {0x06,
                                 0x10,
                                 0x05,
                                 0x30,
                                 static_cast<std::uint8_t>(datagram.size() >> 8),
                                 static_cast<std::uint8_t>(datagram.size()),
                                 0x29};
    std::copy(std::begin(head), std::end(head), datagram.begin());
    // Kept to 0 to 7, since a length from the full byte range would often point past the end and
    // the round would stop there.
    const std::size_t k = static_cast<std::size_t>(byte(random) % 8);  // short extra information
    datagram[7] = static_cast<std::uint8_t>(k);
    // The destination follows two control bytes and two source bytes after the additional
    // information, so it starts at 8 + k + 4. The address 0x0001 is 0/0/1, which the map below
    // types as text, the format where raw bytes could reach the output.
    if (round % 2) {  // half of them to the text address
      datagram[k + 12] = 0x00;
      datagram[k + 13] = 0x01;
    }
    std::optional<KnxTelegram> telegram;
    ASSERT_NO_THROW(telegram = parse(datagram, {{"1/1/1", "14.000"}, {"0/0/1", "16.001"}}));
    // Random control bits, service bits and NPDU lengths make many rounds no group telegram, which
    // is a correct result.
    if (!telegram) continue;
    ++decoded;
    EXPECT_NE(telegram->service.find("GroupValue_"), std::string::npos);
    // Line breaks, tabs and escape characters in a payload must not survive into the text.
    EXPECT_EQ(telegram->value.find_first_of("\n\r\t\x1b"), std::string::npos) << telegram->value;
  }
  EXPECT_GT(decoded, 100);  // the loop reached the value decoding, not only the header checks
}

TEST(KnxTelegramDecoder, ValuesByDatapointType) {
  struct Case {
    // The label is normalised: "09.001" becomes "9.001", while "DPT 1" and "DPST-9-1" keep only
    // the main number, as "1.x" and "9.x". A number too large to read, an unsupported type such as
    // 20.102, or a payload of the wrong size counts as no type.
    std::optional<std::string> type;
    // Without a usable type the size decides: one byte of 0 or 1 is a switch and a larger one a
    // number, two bytes are 9.x, four are 14.x, and other sizes are shown as hex.
    Bytes payload;
    std::optional<std::string> dpt;
    std::string value;
  };
  // Scaled bytes use the full range: 0x80 as 5.001 is 128 * 100 / 255 = 50.2 % and 0x11 as 5.003
  // is 17 * 360 / 255 = 24 deg. For 3.007 bit 3 is the direction and the low three bits the step,
  // where step 0 means stop. Scene 0xC5 uses the low six bits, 5. Text ends at trailing zeros;
  // control bytes become U+FFFD and 0xE9 is read as Latin-1.
  const Case cases[] = {
      {"1.001", {0x01}, "1.001", "ON"},
      {"1.001", {0x00}, "1.001", "OFF"},
      {"DPT 1", {0xFE, 0x03}, "1.x", "OFF"},
      {"3.007", {0x0B}, "3.007", "increase (step 3)"},
      {"3.007", {0x03}, "3.007", "decrease (step 3)"},
      {"3.007", {0x08}, "3.007", "stop"},
      {"5.001", {0x80}, "5.001", "50.2 %"},
      {"5.001", {0x01}, "5.001", "0.39 %"},
      {"5.003", {0xFF}, "5.003", "360 deg"},
      {"5.003", {0x11}, "5.003", "24 deg"},
      {"5.010", {0x07}, "5.010", "7"},
      {"6.010", {0xFF}, "6.010", "-1"},
      {"7.001", {0x12, 0x34}, "7.001", "4660"},
      {"8.001", {0xFF, 0xFE}, "8.001", "-2"},
      {"9.001", {0x00, 0x01}, "9.001", "0.01"},
      {"9.001", {0x07, 0xFF}, "9.001", "20.47"},
      {"9.001", {0x7F, 0xFF}, "9.001", "670760.96"},
      {"9.001", {0x87, 0xFF}, "9.001", "-0.01"},
      {"12.001", {0xFF, 0xFF, 0xFF, 0xFF}, "12.001", "4294967295"},
      {"13.001", {0xFF, 0xFF, 0xFF, 0xFF}, "13.001", "-1"},
      {"13.001", {0x80, 0x00, 0x00, 0x00}, "13.001", "-2147483648"},
      {"14.056", {0x41, 0xAC, 0x00, 0x00}, "14.056", "21.5"},
      {"14.056", {0x3D, 0xCC, 0xCC, 0xCD}, "14.056", "0.1"},
      {"14.056", {0x3E, 0x00, 0x00, 0x00}, "14.056", "0.13"},   // 0.125: halves away from zero
      {"14.056", {0xBE, 0x00, 0x00, 0x00}, "14.056", "-0.13"},  // -0.125
      {"14.056", {0xBA, 0x83, 0x12, 0x6F}, "14.056", "0"},      // -0.001 is no "-0"
      {"14.056", {0x7F, 0xC0, 0x00, 0x00}, "14.056", "NaN"},
      {"14.056", {0xFF, 0xC0, 0x00, 0x01}, "14.056", "NaN"},
      {"14.056", {0x7F, 0x80, 0x00, 0x00}, "14.056", "Infinity"},
      {"14.056", {0xFF, 0x80, 0x00, 0x00}, "14.056", "-Infinity"},
      {"14.056", {0x7F, 0x7F, 0xFF, 0xFF}, "14.056", "3.4028234663852886e+38"},
      {"14.056", {0x5F, 0x00, 0x00, 0x00}, "14.056", "9223372036854776000"},  // 2^63
      {"16.000", {'O', 'K', 0x00, 0x00}, "16.000", "OK"},
      {"16.001",
       {'A', 0x0A, 0x1B, 'B', 0x7F, 0x85, 0xE9, 0xA0},
       "16.001",
       "A\xEF\xBF\xBD\xEF\xBF\xBD"
       "B\xEF\xBF\xBD\xEF\xBF\xBD\xC3\xA9\xC2\xA0"},
      {"16.000", {}, "16.000", ""},
      {"17.001", {0xC5}, "17.001", "scene 5"},
      {"DPST-9-1", {0x0C, 0x1A}, "9.x", "21"},
      {"09.001", {0x0C, 0x1A}, "9.001", "21"},
      {"20.102", {0x01}, "1.x", "ON"},
      {"Unknown", {0x02}, "5.x", "2"},
      {std::nullopt, {0x00}, "1.x", "OFF"},
      {std::nullopt, {0x0C, 0x1A}, "9.x", "21"},
      {std::nullopt, {0x41, 0xAC, 0x00, 0x00}, "14.x", "21.5"},
      {std::nullopt, {0x7F, 0xC0, 0x00, 0x00}, "14.x", "NaN"},
      {std::nullopt, {}, std::nullopt, ""},
      {std::nullopt, {0x0A, 0xFF, 0x00, 0x10, 0x20}, std::nullopt, "0aff001020"},
      {"1.001", {}, std::nullopt, ""},
      {"99999999999999999999.001", {0x0C, 0x1A}, "9.x", "21"},
      {"5.001", {0x0C, 0x1A}, "9.x", "21"},
      {"9.001", {0x0C, 0x1A, 0x00}, std::nullopt, "0c1a00"},
  };
  for (const Case& c : cases) {
    const auto [dpt, value] = decode(c.payload, c.type);
    EXPECT_EQ(dpt, c.dpt) << c.type.value_or("(none)") << " " << c.value;
    EXPECT_EQ(value, c.value) << c.type.value_or("(none)");
  }
}

TEST(KnxTelegramDecoder, Addresses) {
  // The same number reads differently by kind: 0x1105 is 1.1.5 when split 4/4/8 but 2/1/5 when
  // split 5/3/8. The last row holds the largest value of each part.
  const std::tuple<std::uint16_t, const char*, const char*> cases[] = {
      {0x0000, "0.0.0", "0/0/0"},
      {0x1105, "1.1.5", "2/1/5"},
      {0x0901, "0.9.1", "1/1/1"},
      {0xFFFF, "15.15.255", "31/7/255"},
  };
  for (const auto& [number, physical, group] : cases) {
    EXPECT_EQ(KnxTelegramDecoder::physicalAddress(number), physical);
    EXPECT_EQ(KnxTelegramDecoder::groupAddress(number), group);
  }
}

TEST(KnxTelegramDecoder, TypeMapLeavesOutUnknownAndEmptyTypes) {
  const std::vector<KnxGroupAddress> imported = {{"1/1/1", "Light", "1.001"},
                                                 {"1/1/2", "Temp", "Unknown"},
                                                 {"1/1/3", "Empty", ""},
                                                 {"1/1/4", "Dimmer", "5.001"}};
  // An address left out of the map is decoded by payload size, just like one that was never
  // imported.
  EXPECT_EQ(KnxTelegramDecoder::typeMapOf(imported), (KnxTypeMap{{"1/1/1", "1.001"}, {"1/1/4", "5.001"}}));
}

}  // namespace knx_telegram_decoder_test
