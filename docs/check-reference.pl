#!/usr/bin/perl
# SPDX-License-Identifier: BSD-3-Clause
# SPDX-FileCopyrightText: 2026 The Tessary developers
#
# check-reference.pl XMLDIR: fails when a public symbol of the reference has no documentation.
# Doxygen's own warnings miss some (enumerators, destructors), so this walks its XML output and
# wants a description on every public class, member and enumerator it finds.
use strict;
use warnings;

my $xmlDir = shift or die "usage: check-reference.pl XMLDIR\n";
opendir my $dir, $xmlDir or die "check-reference.pl: $xmlDir: $!\n";
my @files = sort grep { /\.xml$/ && $_ ne 'index.xml' } readdir $dir;
closedir $dir;

my $missing = 0;
for my $file (@files) {
    open my $in, '<', "$xmlDir/$file" or die "check-reference.pl: $file: $!\n";
    local $/;
    my $xml = <$in>;
    close $in;
    # Doxygen itself warns about undocumented free functions, macros and classes; what it lets
    # pass is inside classes. Classes local to a .cpp file are no public symbols.
    my $classes = qr{<compounddef\b[^>]*\bkind="(?:class|struct|union)"[^>]*>(.*?)</compounddef>}s;
    while ($xml =~ /$classes/g) {
        my $compound = $1;
        my ($name) = $compound =~ m{<compoundname>([^<]*)</compoundname>};
        my $own = strip($compound);
        my ($location) = $own =~ m{<location\b[^>]*\bfile="([^"]*)"};
        next if $name =~ /@/ || (defined $location && $location =~ /\.cpp$/);
        report("class $name", $own) unless described($own);
        checkMembers($compound);
    }
}
if ($missing) {
    print STDERR "check-reference.pl: $missing public symbol(s) without documentation\n";
    exit 1;
}
exit 0;

sub checkMembers
{
    my ($compound) = @_;
    while ($compound =~ m{<memberdef\b([^>]*)>(.*?)</memberdef>}gs) {
        my ($attributes, $member) = ($1, $2);
        next unless $attributes =~ /\bprot="(?:public|protected)"/;
        next if $attributes =~ /\bkind="friend"/;
        my ($qualified) = $member =~ m{<qualifiedname>([^<]*)</qualifiedname>};
        my ($name) = $member =~ m{<name>([^<]*)</name>};
        my ($args) = $member =~ m{<argsstring>([^<]*)</argsstring>};
        $qualified //= $name;
        $args //= '';
        # Deleted functions are no operations to document.
        next if $args =~ /=\s*delete\s*$/;
        my $own = $member =~ s{<enumvalue\b.*?</enumvalue>}{}gsr;
        report("$qualified$args", $member) unless described($own);
        while ($member =~ m{<enumvalue\b([^>]*)>(.*?)</enumvalue>}gs) {
            my ($valueAttributes, $value) = ($1, $2);
            next unless $valueAttributes =~ /\bprot="public"/;
            my ($valueName) = $value =~ m{<name>([^<]*)</name>};
            report("enumerator $qualified\::$valueName", $member) unless described($value);
        }
    }
}

# The compound's own description, without those of its members.
sub strip
{
    my ($compound) = @_;
    $compound =~ s{<sectiondef\b.*?</sectiondef>}{}gs;
    return $compound;
}

sub described
{
    my ($xml) = @_;
    for my $tag ('briefdescription', 'detaileddescription') {
        my ($text) = $xml =~ m{<$tag>(.*?)</$tag>}s;
        next unless defined $text;
        return 1 if $text =~ s/<[^>]*>//gr =~ /\S/;
    }
    return 0;
}

sub report
{
    my ($what, $xml) = @_;
    my ($file, $line) = $xml =~ m{<location\b[^>]*\bfile="([^"]*)"[^>]*\bline="(\d+)"};
    $file //= '?';
    $line //= 0;
    print STDERR "$file:$line: $what is not documented\n";
    ++$missing;
}
