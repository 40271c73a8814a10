// XML read into plain values: what the lists need, and outside text that is not a document.
#include <gtest/gtest.h>

#include <string>

#include "engine/xml/XmlReader.h"

namespace {

TEST(XmlReader, ReadsElementsAttributesAndOtherContent) {
  std::string error;
  const auto root = eng::XmlReader::Parse(
      "<?xml version=\"1.0\"?>\n<list a=\"1\" B=\"two\">\n  <e guid=\"x\"/>\n  <!-- note -->\n  <e "
      "guid=\"y\">text</e>\n</list>",
      &error);
  ASSERT_TRUE(root) << error;
  EXPECT_EQ(root->name, "list");
  EXPECT_EQ(root->Attribute("a"), "1");
  EXPECT_EQ(root->Attribute("B"), "two");
  EXPECT_EQ(root->Attribute("b"), "") << "attribute names are case-sensitive";
  // An absent child gives a null pointer, while an absent attribute gives an empty string.
  EXPECT_EQ(root->Find("missing"), nullptr);
  // Only elements are in the children list; comments and text are merely counted in otherChildren,
  // so indexes skip over them.
  ASSERT_EQ(root->children.size(), 2u);
  EXPECT_EQ(root->children[1].Attribute("guid"), "y");
  EXPECT_EQ(root->otherChildren, 1) << "the comment; blank text is not counted";
  EXPECT_EQ(root->children[1].otherChildren, 1) << "the text";
}

TEST(XmlReader, RejectsWhatIsNotOneDocument) {
  std::string deep;
  // Forty nested elements are well-formed XML, so this text can be refused only for its depth.
  for (int i = 0; i < 40; ++i) deep = "<a>" + deep + "</a>";
  // In order: crossed tags, no text, text without an element, two roots, a repeated attribute, and
  // the deep nesting.
  for (const std::string& text :
       {std::string("<a><b></a>"), std::string(""), std::string("just text"),
        std::string("<a/><b/>"), std::string("<a x=\"1\" x=\"2\"/>"), deep}) {
    std::string error;
    EXPECT_FALSE(eng::XmlReader::Parse(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
