// The address that each dialog's field group writes for a local file, by relative-to choice.
#include "dialogs/file_address_fields.h"

#include <gtest/gtest.h>

#include "support/named_case.h"

namespace dravik {
namespace {

// Checks which address is written for a chosen local file, given the relative-to choice, the
// page's own path and the site root. One function serves all the field groups, and the group
// passed in selects its rule. An empty result means the address box keeps its content, while a
// result holding an empty string empties it. The applet has its own cases, because its result can
// also carry a codebase.
constexpr const char* saved_page = "/site/index.html";
constexpr const char* image = "/site/images/a.gif";

struct address_case {
    std::string name;
    address_pair pair;
    std::string relative_to;
    std::string file;
    // Rows must still spell this out whenever they set a later member, since the cases are filled
    // by position.
    std::string document = saved_page;
    // Empty means that no site root is set.
    std::string site_root;
    std::string box;                     // the address box before
    std::optional<std::string> address;  // nothing: the box is left as it was
};

class file_address : public ::testing::TestWithParam<address_case> {};

TEST_P(file_address, is_computed_by_the_pairs_rule) {
    const address_case& c = GetParam();
    // The order here differs from the order in the case struct: the box comes before the document
    // and the site root. All of them are strings, so a swapped pair would still compile.
    const std::optional<computed_address> computed =
        compute_file_address(c.pair, {c.relative_to, c.file, c.box, c.document, c.site_root});
    // An expected empty result and an expected empty address are different outcomes, so presence
    // is compared before the text.
    ASSERT_EQ(computed.has_value(), c.address.has_value());
    if (computed) {
        EXPECT_EQ(computed->address, *c.address);
        EXPECT_FALSE(computed->codebase.has_value()) << "only the applet has a codebase";
    }
}

using p = address_pair;
// A relative address starts with "./" or climbs with "../": from /site/pages/index.html the image
// in /site/images becomes "../images/a.gif". "As is" puts two slashes before the path, giving
// "///site/images/a.gif"; the two image groups also get "file:" in front, the link does not. With
// no root or no saved page the fallback carries "file:" in all three groups. An unknown choice, or
// one in another letter case, leaves the box alone, except that the image group still puts "file:"
// before a box starting with three slashes.
INSTANTIATE_TEST_SUITE_P(
    pairs, file_address,
    ::testing::Values(
        address_case{"image_document", p::image_file, "Document", image, saved_page, "", "", "./images/a.gif"},
        address_case{"image_link_document", p::image_link, "Document", image, saved_page, "", "", "./images/a.gif"},
        address_case{"link_document", p::link, "Document", image, saved_page, "", "", "./images/a.gif"},
        address_case{"image_as_is", p::image_file, "As is", image, saved_page, "", "", "file:///site/images/a.gif"},
        address_case{"image_link_as_is", p::image_link, "As is", image, saved_page, "", "", "file:///site/images/a.gif"},
        address_case{"link_as_is_keeps_three_slashes", p::link, "As is", image, saved_page, "", "", "///site/images/a.gif"},
        address_case{"image_site_root_unset", p::image_file, "Site root", image, saved_page, "", "", "file:///site/images/a.gif"},
        address_case{"image_link_site_root_unset", p::image_link, "Site root", image, saved_page, "", "", "file:///site/images/a.gif"},
        address_case{"link_site_root_unset", p::link, "Site root", image, saved_page, "", "", "file:///site/images/a.gif"},
        address_case{"link_site_root_set", p::link, "Site root", image, saved_page, "/site/", "", "./images/a.gif"},
        // A page never saved has no folder: "Document" falls back as "Site root" does.
        address_case{"image_untitled", p::image_file, "Document", image, "Untitiled-1.html", "", "", "file:///site/images/a.gif"},
        address_case{"image_link_untitled", p::image_link, "Document", image, "Untitiled-1.html", "", "", "file:///site/images/a.gif"},
        address_case{"link_untitled", p::link, "Document", image, "Untitiled-1.html", "", "", "file:///site/images/a.gif"},
        address_case{"link_other_choice_leaves_box", p::link, "xyz", image, saved_page, "", "typed.html", std::nullopt},
        address_case{"image_link_other_choice_leaves_box", p::image_link, "xyz", image, saved_page, "", "///x.gif", std::nullopt},
        address_case{"image_other_choice_leaves_box", p::image_file, "xyz", image, saved_page, "", "b.gif", std::nullopt},
        // The image's last step still looks at the box as it stands.
        address_case{"image_other_choice_still_gets_file", p::image_file, "xyz", image, saved_page, "", "///x.gif", "file:///x.gif"},
        address_case{"choices_match_case", p::link, "document", image, saved_page, "", "typed.html", std::nullopt},
        address_case{"typed_address_is_replaced", p::link, "Document", image, saved_page, "", "typed.html", "./images/a.gif"},
        address_case{"up_a_folder", p::link, "Document", image, "/site/pages/index.html", "", "", "../images/a.gif"},
        address_case{"blank_and_accent_encoded", p::link, "Document", "/site/my images/\xC3\xA9.gif", saved_page, "", "",
                     "./my%20images/%C3%A9.gif"},
        address_case{"empty_file_empties_link", p::link, "Document", "", saved_page, "", "old.html", ""},
        address_case{"empty_file_empties_as_is", p::image_file, "As is", "", saved_page, "", "old.gif", ""}),
    testing::case_name{});

struct applet_case {
    std::string name;
    std::string relative_to;
    std::string file;
    std::string document;
    std::string address;
    std::optional<std::string> codebase;  // nothing: the codebase box is left as it was
};

class applet_address : public ::testing::TestWithParam<applet_case> {};

// Only the "Document" choice fills the codebase. The other choices return none, so whatever stands
// in that box remains.
TEST_P(applet_address, splits_off_the_codebase_under_document_only) {
    const applet_case& c = GetParam();
    // The box and the site root are passed empty, so the "Site root" row shows the fallback for an
    // unset root.
    const std::optional<computed_address> computed =
        compute_file_address(address_pair::applet, {c.relative_to, c.file, "", c.document, ""});
    // The applet cases all expect an address; stopping here keeps the next lines from reading an
    // empty result.
    ASSERT_TRUE(computed.has_value());
    EXPECT_EQ(computed->address, c.address);
    // Two optionals are compared, so an empty codebase, which clears the box, does not pass for a
    // missing one.
    EXPECT_EQ(computed->codebase, c.codebase);
}

// The relative address is cut after its last slash: "../lib/Hello.class" gives codebase "../lib/"
// and address "Hello.class". For a class beside the page the folder part would be just "./", and
// an empty codebase is returned instead. Under "As is" the applet keeps the bare three slashes, as
// the link does.
INSTANTIATE_TEST_SUITE_P(
    choices, applet_address,
    ::testing::Values(
        applet_case{"class_in_a_subfolder", "Document", "/site/classes/Hello.class", saved_page, "Hello.class", "./classes/"},
        applet_case{"own_folder_is_no_codebase", "Document", "/site/Hello.class", saved_page, "Hello.class", ""},
        applet_case{"parent_folder_codebase_kept", "Document", "/site/lib/Hello.class", "/site/pages/index.html",
                    "Hello.class", "../lib/"},
        applet_case{"as_is_keeps_codebase_box", "As is", "/site/classes/Hello.class", saved_page,
                    "///site/classes/Hello.class", std::nullopt},
        applet_case{"site_root_is_not_split", "Site root", "/site/classes/Hello.class", saved_page,
                    "file:///site/classes/Hello.class", std::nullopt}),
    testing::case_name{});

}  // namespace
}  // namespace dravik
