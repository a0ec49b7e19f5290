/*
 * Checks the reading, writing, generation and ordering of UUIDs. Accepted spellings are read and
 * written back to one canonical text, and rejected ones must give a particular description. Random
 * ids are checked for their fixed bits, for the round trip through text and for agreement between
 * byte order and text order.
 */
#include "plataforma/uuid.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "plataforma/unicode.hpp"

namespace orvi {
namespace {

// Lower case with hyphens, the form texto_uuid writes whatever form was read.
constexpr const char* canonico = "67e55044-10b1-426f-9247-bb680e5fe0c8";

TEST(Uuid, LeeLasCuatroFormasEnCualquierCaja) {
  const char* formas[] = {
      "67e55044-10b1-426f-9247-bb680e5fe0c8",
      "67E55044-10B1-426F-9247-BB680E5FE0C8",
      "67e5504410b1426f9247BB680E5FE0C8",
      "{67e55044-10b1-426f-9247-bb680e5fe0c8}",
      "urn:uuid:67e55044-10B1-426f-9247-bb680e5fe0c8",
  };
  for (const char* forma : formas) {
    const auto id = leer_uuid(forma);
    ASSERT_TRUE(id) << forma << ": " << id.error();
    EXPECT_EQ(texto_uuid(*id), canonico) << forma;
  }
}

TEST(Uuid, RechazaLoDemasConLaDescripcionDelLector) {
  struct Caso {
    std::string texto;
    std::string error;
  };
  // Positions count from 1 and in bytes of the whole text, prefix included: after "{" the last
  // digit is at 37, and after the nine characters of "urn:uuid:" it is at 45.
  const Caso casos[] = {
      {"", "invalid length: expected length 32 for simple format, found 0"},
      {"67e55044-10b1-426f-9247-bb680e5fe0c", "found 35"},
      {"67e55044-10b1-426f-9247-bb680e5fe0c8a", "found 37"},
      {"67e55044x10b1-426f-9247-bb680e5fe0c8", "invalid group separator at 9"},
      {"67e55044-10b1-426f-9247-bb680e5fe0cg", "found `g` at 36"},
      {"67e55044-10b1-426f-9247-bb68-e5fe0c8", "found `-` at 29"},
      {"67e5504410b1426f9247bb680e5fe0c-", "found `-` at 32"},
      {"(67e55044-10b1-426f-9247-bb680e5fe0c8)", "invalid length"},
      {"{67e55044-10b1-426f-9247-bb680e5fe0cx}", "found `x` at 37"},
      {"urn:uuid:67e55044-10b1-426f-9247-bb680e5fe0c_", "found `_` at 45"},
      {"urn:uuic:67e55044-10b1-426f-9247-bb680e5fe0c8", "invalid length"},
      {" 7e55044-10b1-426f-9247-bb680e5fe0c8", "found ` ` at 1"},
      // A non-ASCII character is quoted whole, so the message stays valid UTF-8.
      {"67e55044-10b1-426f-9247-bb680e5fe0ñ", "found `ñ` at 35"},
      {"67e55044-10b1-426f-9247-bb680e5fe0c\xc3", "found `\uFFFD` at 36"},
  };
  for (const auto& caso : casos) {
    const auto id = leer_uuid(caso.texto);
    ASSERT_FALSE(id) << caso.texto;
    // Only a fragment is searched for, so a row can give just the part of the message that matters
    // to it.
    EXPECT_NE(id.error().find(caso.error), std::string::npos) << caso.texto << ": " << id.error();
    EXPECT_TRUE(es_utf8_valido(id.error())) << caso.texto;
  }
}

TEST(Uuid, UnIdAleatorioEsDeVersionCuatroYVuelveIgualDeSuTexto) {
  std::set<Uuid> vistos;
  for (int i = 0; i < 200; ++i) {
    const Uuid id = uuid_aleatorio();
    EXPECT_EQ(id.bytes[6] >> 4, 4);
    // The two top bits of byte 8 are the variant, binary 10, beside the version 4 in the high half
    // of byte 6.
    EXPECT_EQ(id.bytes[8] >> 6, 0b10);
    const std::string texto = texto_uuid(id);
    ASSERT_EQ(texto.size(), 36u);
    // Six bytes make twelve digits, and two hyphens come before the third group, so the version
    // digit is at index 14.
    EXPECT_EQ(texto[14], '4');
    const auto leido = leer_uuid(texto);
    ASSERT_TRUE(leido);
    EXPECT_EQ(*leido, id);
    vistos.insert(id);
  }
  // With 122 random bits in each id, a repeat among 200 means a broken generator rather than bad
  // luck.
  EXPECT_EQ(vistos.size(), 200u);
}

TEST(Uuid, ElOrdenDeLosBytesEsElDeSuTexto) {
  std::vector<Uuid> ids;
  ids.reserve(101);
  for (int i = 0; i < 100; ++i) ids.push_back(uuid_aleatorio());
  // One id with high bytes, where a signed comparison would put it first.
  ids.push_back(*leer_uuid("ffffffff-ffff-4fff-bfff-ffffffffffff"));
  std::sort(ids.begin(), ids.end());
  for (std::size_t i = 1; i < ids.size(); ++i) {
    // Text order matches byte order because the hyphens are at fixed places and, in ASCII, the
    // digits come before the lower-case letters.
    EXPECT_LT(texto_uuid(ids[i - 1]), texto_uuid(ids[i]));
  }
  // No version 4 id can be greater: every bit outside the fixed version and variant is one.
  EXPECT_EQ(texto_uuid(ids.back()), "ffffffff-ffff-4fff-bfff-ffffffffffff");
}

TEST(Uuid, EscribirAnadeAlFinal) {
  std::string salida = "id=";
  // The existing "id=" must survive, as the function appends to the string instead of replacing
  // it.
  escribir_uuid(*leer_uuid(canonico), salida);
  EXPECT_EQ(salida, std::string("id=") + canonico);
}

}  // namespace
}  // namespace orvi
