#include <gtest/gtest.h>

#include "models/CameraStreamUrl.h"

namespace camera_stream_url_test {

using namespace orbisane;

namespace {

struct Case {
  const char* what;
  Json properties;
  const char* url;
};

Json local(Json more = Json::object()) {
  Json map = {{"cameraUseRtsp", true},
              {"cameraUseLocalConnection", true},
              {"cameraLocalAddress", "192.168.1.16"},
              {"cameraLocalPort", "554"},
              {"cameraExternalAddress", "cam.example.net"},
              {"cameraExternalPort", "8554"},
              {"cameraUsername", "admin"},
              {"cameraPassword", "s3cret"},
              {"cameraImagePath", "Streaming/Channels/101"}};
  for (const auto& [key, value] : more.items()) {
    if (value.is_null()) {
      map.erase(key);
    } else {
      map[key] = value;
    }
  }
  return map;
}

}  // namespace

TEST(CameraStreamUrl, AssemblesTheStoredFieldsWithThePasswordMasked) {
  const Case cases[] = {
      {"local", local(), "rtsp://admin:****@192.168.1.16:554/Streaming/Channels/101"},
      {"external", local({{"cameraUseLocalConnection", false}}),
       "rtsp://admin:****@cam.example.net:8554/Streaming/Channels/101"},
      {"RTSP off", local({{"cameraUseRtsp", false}}), ""},
      {"blank address", local({{"cameraLocalAddress", "   "}}), ""},
      {"missing address", local({{"cameraLocalAddress", nullptr}}), ""},
      {"external blank, local set",
       local({{"cameraUseLocalConnection", false}, {"cameraExternalAddress", ""}}), ""},
      {"user without password", local({{"cameraPassword", ""}}),
       "rtsp://admin@192.168.1.16:554/Streaming/Channels/101"},
      {"password without user", local({{"cameraUsername", ""}}),
       "rtsp://192.168.1.16:554/Streaming/Channels/101"},
      {"blank user", local({{"cameraUsername", "  "}}), "rtsp://192.168.1.16:554/Streaming/Channels/101"},
      {"password of spaces", local({{"cameraPassword", "   "}}),
       "rtsp://admin:****@192.168.1.16:554/Streaming/Channels/101"},
      {"fields trimmed",
       local({{"cameraLocalAddress", " 10.0.0.9 "},
              {"cameraLocalPort", " 8554 "},
              {"cameraUsername", " root "},
              {"cameraImagePath", " live "}}),
       "rtsp://root:****@10.0.0.9:8554/live"},
      {"no port", local({{"cameraLocalPort", ""}}), "rtsp://admin:****@192.168.1.16/Streaming/Channels/101"},
      {"no path", local({{"cameraImagePath", ""}}), "rtsp://admin:****@192.168.1.16:554"},
      {"port stored as a number", local({{"cameraLocalPort", 8554}}),
       "rtsp://admin:****@192.168.1.16:8554/Streaming/Channels/101"},
      {"flag of another kind counts as missing", local({{"cameraUseRtsp", "false"}}),
       "rtsp://admin:****@192.168.1.16:554/Streaming/Channels/101"},
      // The defaults that the form shows for missing keys ("554", "81", "admin") do not apply.
      {"missing port, user and password",
       local({{"cameraLocalPort", nullptr}, {"cameraUsername", nullptr}, {"cameraPassword", nullptr}}),
       "rtsp://192.168.1.16/Streaming/Channels/101"},
      {"missing external port", local({{"cameraUseLocalConnection", false}, {"cameraExternalPort", nullptr}}),
       "rtsp://admin:****@cam.example.net/Streaming/Channels/101"},
      {"only an address", Json{{"cameraLocalAddress", "cam.local"}}, "rtsp://cam.local"},
      {"nothing", Json::object(), ""},
      {"not a map", Json::array(), ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(buildCameraStreamUrl(c.properties), c.url) << c.what;
  }
}

TEST(CameraStreamUrl, NeverHoldsThePassword) {
  for (const char* password : {"s3cret", "admin", "554", "****x", "a b"}) {
    const std::string url = buildCameraStreamUrl(local({{"cameraPassword", password}}));
    EXPECT_EQ(url.find(std::string(":") + password + "@"), std::string::npos) << password;
    EXPECT_NE(url.find(":****@"), std::string::npos) << password;
  }
}

}  // namespace camera_stream_url_test
