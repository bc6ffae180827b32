#!/usr/bin/perl
# SPDX-License-Identifier: BSD-3-Clause
# SPDX-FileCopyrightText: 2026 The Tessary developers
#
# Doxygen input filter: lets Doxygen read the Qt-style /*! ... */ blocks of the sources.
#   \enum Tessary::Foo::Code      Doxygen resolves this name against the enclosing namespace,
#                                 so the leading "Tessary::" is dropped.
#   \value Name text...           becomes a "/*! \var Tessary::Foo::Name text */" block, so each
#                                 enumerator carries its own documentation.
#   \c{some text}                 becomes <code>some text</code>.
#   \class Tessary::Foo           in foo.cpp gets "foo.h <Tessary/foo.h>", the include to show.
#   \property Tessary::Foo::bar   when the block stands right before a function definition (the
#                                 READ accessor), the same text documents that function too.
# The output keeps every line where it was, so warnings point at the right source line: the
# blocks made for enumerators and accessors go to the end of the file.
use strict;
use warnings;

my ($fileName) = @ARGV;
my ($baseName) = defined $fileName ? $fileName =~ m{([^/]+)\.cpp$} : ();
local $/;
my $text = <>;
$text = '' unless defined $text;
my @appendedBlocks;
$text =~ s{/\*!(.*?)\*/(?=[ \t]*\n?(?:[ \t]*\n)*([^\n]*))}{rewrite($1, $2)}gse;
print $text, @appendedBlocks;

sub rewrite
{
    my ($body, $nextLine) = @_;
    my @extra;

    my $enumScope;
    if ($body =~ /\\enum\s+((?:\w+::)*)(\w+)/) {
        $enumScope = $1;
        $body =~ s/\\enum(\s+)Tessary::/\\enum$1/;
    }
    if (defined $enumScope) {
        # A \value runs to the next \value, a blank line or the end of the block.
        my @lines = split /\n/, $body, -1;
        my $current;
        for my $line (@lines) {
            if ($line =~ /^(\s*\*?\s*)\\(?:value|omitvalue)\s+(\w+)\s*(.*)$/) {
                push @extra, [$2, $3];
                $current = $#extra;
                $line = '';
            } elsif (defined $current && $line =~ /\S/ && $line !~ /^\s*\*?\s*\\/) {
                $extra[$current][1] .= ' ' . ($line =~ s/^\s*\*?\s*//r);
                $line = '';
            } else {
                $current = undef;
            }
        }
        $body = join "\n", @lines;
    }

    # Users include <Tessary/name.h>: a class documented in name.cpp says so.
    if (defined $baseName) {
        $body =~ s/^(\s*\*?\s*\\class\s+\S+)[ \t]*$/$1 $baseName.h <Tessary\/$baseName.h>/m;
    }

    # Qt's \c{text} form; Doxygen's \c takes one word.
    $body =~ s/\\c\{([^}]*)\}/<code>$1<\/code>/g;

    my $out = "/*!$body*/";
    for my $value (@extra) {
        my ($name, $description) = @$value;
        $description =~ s/\\c\{([^}]*)\}/<code>$1<\/code>/g;
        push @appendedBlocks, "\n/*! \\var $enumScope$name\n    $description */\n";
    }

    # A property block before its READ accessor documents the accessor as well. The copy goes
    # to the end of the file, as an \fn block, so that no line moves.
    my $definition = qr/^\s*(.*?)\b((?:\w+::)+\w+\s*\(.*\)[^{]*)/;
    if ($body =~ /\\property\s+\S+/ && $nextLine =~ $definition) {
        my ($returnType, $signature) = ($1, $2);
        $signature =~ s/\s+$//;
        $signature = "Tessary::$signature" unless $signature =~ /^Tessary::/;
        my $accessorBody = $body =~ s/\\property\s+\S+//r;
        push @appendedBlocks, "\n/*! \\fn $returnType$signature\n$accessorBody*/\n";
    }
    return $out;
}
