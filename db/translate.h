#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Texts a person reads, in the language the program speaks. The folders
// without Qt call Translate with the arguments of QCoreApplication::translate
// (lupdate reads both: scripts/translations gives it the alias). A program that
// loads translations sets the translator; without one the English text comes
// back. A count n >= 0 picks the plural form and replaces "%n".
using TextTranslator = std::string (*)(const char* context, const char* text, const char* disambiguation,
                                       int n);
void SetTextTranslator(TextTranslator translator);
std::string Translate(const char* context, const char* text, const char* disambiguation = nullptr,
                      int n = -1);

// The pattern with %1 to %9 replaced by the arguments in order, as
// QString::arg does, so a translation may move them about. A % not followed
// by the number of an argument stays as it is.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> arguments);
