// Every example marked in the README and the two help files, driven through the real windows by
// its case: an example with no case, a case with no example, or a result that differs from
// what the example says fails.
#include <set>

#include "exemples/gestes.h"

namespace {

using exemples::Registre;

class Docs : public ExemplesTest, public ::testing::WithParamInterface<Exemple> {};

TEST_P(Docs, WorksAsWritten) {
    const Exemple &e = GetParam();
    ASSERT_FALSE(e.texte.isEmpty()) << Ou(e) << ": no <!-- fin --> closes it";
    const auto cas = Registre().find(e.id);
    ASSERT_NE(cas, Registre().end()) << Ou(e) << ": no case in tests/exemples drives it";
    ASSERT_TRUE(e.langue == "fr" || e.langue == "en") << Ou(e);
    Demarre(e.langue);
    cas->second(*this, e);
}

std::string NomDuTest(const ::testing::TestParamInfo<Exemple> &info) {
    const std::string &d = info.param.document;
    std::string nom = d == "README.md" ? "README" : d.find("Mealgon") != std::string::npos
                                                        ? "Mealgon"
                                                        : "Nutrigon";
    nom += "_" + info.param.id + "_" + info.param.langue + "_l" + std::to_string(info.param.ligne);
    for (char &c : nom)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return nom;
}

INSTANTIATE_TEST_SUITE_P(LesDocs, Docs, ::testing::ValuesIn(exemples::Tous()), NomDuTest);

// The link holds both ways: each case drives at least one example of the docs, and each
// document has its examples.
TEST(DocsExemples, EachCaseHasItsExampleAndEachDocumentItsExamples) {
    std::set<std::string> vus;
    std::map<std::string, int> parDocument;
    for (const Exemple &e : exemples::Tous()) {
        vus.insert(e.id);
        ++parDocument[e.document];
    }
    for (const auto &[id, cas] : Registre())
        EXPECT_TRUE(vus.contains(id)) << "the case " << id << " drives no example of the docs";
    for (const std::string &document : exemples::Documents())
        EXPECT_GE(parDocument[document], 5) << document;
}

} // namespace
