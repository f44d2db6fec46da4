#!/usr/bin/perl
# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

# Compares the Depends of the package's end-to-end test in debian/tests/control
# with the e2e group of scripts/ensure-deps.sh, which installs them on a
# contributor's machine and on CI. Names what one side has and the other
# lacks, and fails then. (The build group needs no such check: it is the
# Build-Depends of debian/control, which apt-get build-dep reads.)
#
#   packaging/check-debian-deps.pl SOURCE_DIR
use strict;
use warnings;

use Dpkg::Control::HashCore;
use Dpkg::Deps;

my $source = shift // die "usage: $0 SOURCE_DIR\n";

# The names in a dependency field, without versions, architectures, profiles
# or autopkgtest's own placeholders (@ for the package's binaries).
sub names {
    my ($field) = @_;
    $field =~ s/(?:^|(?<=,))\s*@[a-z]*@?\s*(?=,|$)//g;
    my $deps = deps_parse($field, build_dep => 1) // die "cannot parse: $field\n";
    my %names;
    deps_iterate($deps, sub { $names{ $_[0]->{package} } = 1 });
    return \%names;
}

sub group {
    my ($name) = @_;
    open(my $list, '-|', "$source/scripts/ensure-deps.sh", '--list', $name) or die "ensure-deps.sh: $!\n";
    my %names = map { chomp; ($_ => 1) } <$list>;
    close($list) or die "scripts/ensure-deps.sh --list $name failed\n";
    return \%names;
}

sub e2e_test_depends {
    my $file = "$source/debian/tests/control";
    open(my $in, '<', $file) or die "$file: $!\n";
    while (1) {
        my $stanza = Dpkg::Control::HashCore->new();
        $stanza->parse($in, $file) or last;
        return $stanza->{Depends} // '' if ($stanza->{Tests} // '') =~ /(?:^|\s)e2e(?:\s|$)/;
    }
    die "$file has no e2e test\n";
}

my $failed = 0;

sub compare {
    my ($what, $declared, $group) = @_;
    for (sort keys %$group) {
        next if $declared->{$_};
        print STDERR "$what lacks $_, which scripts/ensure-deps.sh installs\n";
        $failed = 1;
    }
    for (sort keys %$declared) {
        next if $group->{$_};
        print STDERR "$what has $_, which scripts/ensure-deps.sh does not install\n";
        $failed = 1;
    }
}

compare('debian/tests/control: the Depends of e2e', names(e2e_test_depends()), group('e2e'));
exit $failed;
