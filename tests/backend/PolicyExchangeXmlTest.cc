#include <string>

#include <VORNKel/PolicyFileStreamXML.h>

#include <gtest/gtest.h>

#include "tests/support/Files.h"

namespace vornkel::test {
namespace {

// Every field is different, so that none can stand in for another.
constexpr const char* kDocument = R"(<?xml version="1.0"?>
<PolicyExchange policyName="Entwürfe &lt;&amp;&quot;&#10; " productVersion="Norvane 3D Veltrax Bramblet 2019 1.0.2">
  <Option groupType="group" formatType="format" functionName="function">
    <Status versionIntroduced="1" versionDeprecated="2" removalVersion="3" />
    <Parameter ordinality="4" type="a" typeName="b" value="">
      <Parameter ordinality="-1" type="N/A" typeName="N/A" value="N/A" />
      <Function type="c" typeName="d" value="e">
        <Parameter ordinality="-1" type="N/A" typeName="N/A" value="N/A" />
      </Function>
    </Parameter>
  </Option>
  <Option groupType="N/A" formatType="N/A" functionName="N/A">
    <Status versionIntroduced="N/A" versionDeprecated="N/A" removalVersion="N/A" />
  </Option>
</PolicyExchange>
)";

VORNKelPolicyExchange SampleExchange() {
  VORNKelFunctionExchange function;
  function.SetType("c");
  function.SetTypeName("d");
  function.SetValue("e");
  function.AddFunctionParameterExchange({});

  VORNKelParameterExchange parameter;
  parameter.SetOrdinality(4);
  parameter.SetType("a");
  parameter.SetTypeName("b");
  parameter.SetValue("");
  parameter.AddClassParameterExchange({});
  parameter.AddClassFunctionExchange(function);

  VORNKelStatusExchange status;
  status.SetVersionIntroduced("1");
  status.SetVersionDeprecated("2");
  status.SetRemovalVersion("3");

  VORNKelOptionExchange option;
  option.SetGroupType("group");
  option.SetFormatType("format");
  option.SetFunctionName("function");
  option.SetStatus(status);
  option.AddOptionParameterExchange(parameter);

  VORNKelPolicyExchange exchange;
  exchange.SetPolicyName("Entwürfe <&\"\n ");
  exchange.AddOptionExchange(option);
  exchange.AddOptionExchange({});
  return exchange;
}

class PolicyExchangeXml : public testing::Test {
 protected:
  std::string XmlOf(const VORNKelPolicyExchange& exchange) const {
    const VORNString path = directory_.PathOf("out.xml");
    VORNKelPolicyFileStreamXML stream;
    stream.SetStreamFilePath(path);
    EXPECT_EQ(stream.Stream(exchange), VORNResult::Success);
    return ReadTextFile(path);
  }

  ScratchDirectory directory_;
};

TEST_F(PolicyExchangeXml, GoesToAFileAndComesBackEqual) {
  EXPECT_EQ(XmlOf(SampleExchange()), kDocument);

  VORNKelPolicyExchange exchange;
  exchange.AddOptionExchange({});
  VORNKelPolicyFileStreamXML stream;
  stream.SetUnstreamFilePath(directory_.Write("in.xml", kDocument));
  EXPECT_EQ(stream.Unstream(exchange), VORNResult::Success);
  EXPECT_EQ(XmlOf(exchange), kDocument);
}

TEST_F(PolicyExchangeXml, WritesEveryCharacterSoThatItComesBack) {
  std::string name;
  for (int c = 1; c < 128; ++c) name += static_cast<char>(c);
  name += "\xC3\xBC";
  VORNKelPolicyExchange exchange;
  exchange.SetPolicyName(name);

  const std::string xml = XmlOf(exchange);
  std::string escaped;
  for (int c = 1; c < 32; ++c)
    escaped += "&#" + std::to_string(c / 10) + std::to_string(c % 10) + ';';
  escaped += " !&quot;#$%&amp;'()*+,-./0123456789:;&lt;=>?@";
  EXPECT_NE(xml.find("policyName=\"" + escaped), std::string::npos) << xml;

  VORNKelPolicyExchange read;
  ASSERT_TRUE(VORNKelPolicyExchangeFromXmlDoc(directory_.Write("in.xml", xml), read));
  VORNString read_name;
  read.GetPolicyName(read_name);
  EXPECT_EQ(read_name.str(), name);
}

TEST_F(PolicyExchangeXml, NestsAHundredRecordsDeepButNoDeeper) {
  // The root, its option and parameters inside parameters.
  const auto nested = [](int parameters) {
    VORNKelParameterExchange parameter;
    for (int i = 1; i < parameters; ++i) {
      VORNKelParameterExchange outer;
      outer.AddClassParameterExchange(parameter);
      parameter = outer;
    }
    VORNKelOptionExchange option;
    option.AddOptionParameterExchange(parameter);
    VORNKelPolicyExchange exchange;
    exchange.AddOptionExchange(option);
    return exchange;
  };
  const VORNString path = directory_.PathOf("deep.xml");
  EXPECT_FALSE(VORNKelPolicyExchangeToXmlDoc(nested(100), path));
  ASSERT_TRUE(VORNKelPolicyExchangeToXmlDoc(nested(99), path));
  VORNKelPolicyExchange read;
  ASSERT_TRUE(VORNKelPolicyExchangeFromXmlDoc(path, read));
  EXPECT_EQ(XmlOf(read), ReadTextFile(path));
}

TEST_F(PolicyExchangeXml, RefusesABadFileAndLeavesTheExchange) {
  const auto in_option = [](const std::string& text) {
    return "<PolicyExchange><Option>" + text + "</Option></PolicyExchange>";
  };
  // A million levels exhaust the stack, unless the depth is bounded before the file is parsed;
  // also where closing tags seem to lie in what the parser steps over whole: values, comments,
  // instructions and document types.
  std::string ten_opened, ten_closed;
  for (int i = 0; i < 10; ++i) {
    ten_opened += "<P>";
    ten_closed += "</P>";
  }
  const auto deep = [&](const std::string& before, const std::string& after) {
    std::string text;
    for (int i = 0; i < 100000; ++i) text += ten_opened + before + ten_closed + after;
    return in_option(text);
  };
  std::string opened, closed;
  for (int i = 0; i < 100000; ++i) {
    opened += ten_opened;
    closed += ten_closed;
  }

  VORNKelPolicyExchange exchange = SampleExchange();
  EXPECT_FALSE(VORNKelPolicyExchangeFromXmlDoc(directory_.PathOf("absent.xml"), exchange));
  for (const std::string& text :
       {std::string(), std::string("<Other/>"), in_option("<Parameter>"),
        in_option("<Parameter ordinality='1x'/>"), in_option(opened + closed),
        deep("<P value='", "'>"), deep("<!-- ", " -->"), deep("<?note > ", " ?>"),
        deep("<!DOCTYPE note [ > ", " ]>"), closed + opened + closed,
        std::string("<PolicyExchange/>\0", 18)}) {
    EXPECT_FALSE(VORNKelPolicyExchangeFromXmlDoc(directory_.Write("in.xml", text), exchange))
        << text.substr(0, 80);
  }
  EXPECT_EQ(XmlOf(exchange), kDocument);
}

TEST_F(PolicyExchangeXml, FailsWhereItCannotWrite) {
  EXPECT_EQ(VORNKelPolicyFileStreamXML().Stream({}), VORNResult::Failure);
  EXPECT_FALSE(VORNKelPolicyExchangeToXmlDoc({}, directory_.PathOf("absent/out.xml")));
}

}  // namespace
}  // namespace vornkel::test
