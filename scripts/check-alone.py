#!/usr/bin/env python3
"""Fails where a source that a unity batch compiles
(cmake/ZarvUnity.cmake) does not compile by itself: one that leans on what
another source of its batch included or declared breaks as soon as a new
source shifts the batches.

Compiling every batched source alone costs a second build's worth of
precompiled-header loads, so the check first finds the sources that could
lean: a source uses a name (outside comments, strings and member accesses)
that a file which another source of its target reaches declares at namespace
scope, and no file it reaches declares; or it uses the name of a system
header that another source's files include and neither its own files nor its
target's precompiled header do (Qt's class headers, <optional>, <thread>, ...).
Only those compile, alone, with their batch's command (gcc's syntax check).
What it cannot see: a name whose only declaration hides in a system header of
another name.

    scripts/check-alone.py <build> [source root] [--list]

Reads <build>/compile_commands.json and <build>/unity/<target>.sources (the
build must have made the precompiled headers, as it has when ctest runs);
--list only names the sources that could lean and what on. ZARV_JOBS
compiles at once (default 2, as ctest counts the test).
"""
import collections
import concurrent.futures
import glob
import json
import os
import re
import shlex
import shutil
import subprocess
import sys

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"]+)[>"]', re.M)
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
STRING = re.compile(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'')
MEMBER = re.compile(r'(?:\.|->)\s*[A-Za-z_]\w*')
WORD = re.compile(r'[A-Za-z_]\w*')
# A macro invoked in a declaration's place (ZARV_PROP(Customer, Phone, ...)):
# its words count as declared by the file, which ctags cannot see into.
INVOKED = re.compile(r'^[ \t]*[A-Z][A-Z0-9_]*\(([^\n]*)', re.M)


def main():
    args = [a for a in sys.argv[1:] if a != '--list']
    if not args:
        sys.exit(__doc__)
    build = os.path.abspath(args[0])
    root = os.path.abspath(args[1] if len(args) > 1 else os.path.join(os.path.dirname(__file__), '..'))
    ctags = shutil.which('ctags-universal') or shutil.which('ctags')
    if not ctags:
        sys.exit('check-alone: Universal Ctags (universal-ctags) is needed')
    try:
        entries = json.load(open(os.path.join(build, 'compile_commands.json')))
    except OSError:
        sys.exit('check-alone: no %s/compile_commands.json (configure the build first)' % build)
    os.chdir(root)

    # Each target's command, from one of its batches.
    commands = {}
    for e in entries:
        m = re.search(r'/([^/]+)_batch_\d+\.cpp$', e['file'])
        if m:
            commands[m.group(1)] = shlex.split(e['command'])
    targets = {}
    for path in sorted(glob.glob(os.path.join(build, 'unity', '*.sources'))):
        target = os.path.basename(path)[:-len('.sources')]
        sources = [s for s in open(path).read().split('\n') if s]
        if target in commands and len(sources) > 1:
            targets[target] = sources

    files = Files()
    reach = {s: files.reach(s) for sources in targets.values() for s in sources}
    reached = sorted(set().union(*reach.values())) if reach else []
    names, inner = declared(ctags, reached)
    pch, read = {}, {}
    for t in targets:
        header = pch_of(commands[t])
        if header not in read:
            read[header] = pch_headers(commands[t])
        pch[t] = read[header]
    qt = QtHeaders(commands)

    suspects = []
    for target, sources in targets.items():
        for s in sources:
            mine = reach[s]
            others = set().union(*(reach[o] for o in sources if o != s)) - mine
            known = set().union(*(names[f] | inner[f] | files.invoked(f) for f in mine))
            words = used_words(s)
            lean = {w for f in others for w in names[f] if w in words and w not in known}
            have = set(pch[target]) | {qt.header(h) for f in mine for h in files.system(f)}
            lean |= {os.path.basename(h).split('.')[0] for f in others for h in files.system(f)
                     if qt.header(h) not in have and os.path.basename(h).split('.')[0] in words}
            if lean:
                suspects.append((s, target, sorted(lean)))

    if '--list' in sys.argv[1:]:
        for s, _, lean in suspects:
            print(s, ' '.join(lean))
        return
    jobs = int(os.environ.get('ZARV_JOBS') or 2)
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        results = list(pool.map(lambda x: compile_alone(commands[x[1]], x[0]), suspects))
    failed = [(s, lean, out) for (s, _, lean), out in zip(suspects, results) if out is not None]
    for s, lean, out in failed:
        print('%s does not compile alone (it may lean on %s):' % (s, ', '.join(lean[:6])))
        print('\n'.join([line for line in out.splitlines() if 'error:' in line][:5]))
    count = sum(len(v) for v in targets.values())
    if failed:
        print('check-alone: include what the source uses (another source of its batch brought it)', file=sys.stderr)
        sys.exit(1)
    print('check-alone: every batched source stands alone (%d sources of %d targets; the %d that could lean on '
          'another compiled alone)' % (count, len(targets), len(suspects)))


class Files:
    """The quoted includes of the project's files (from the source root or the
    including file's folder) and their system includes."""

    def __init__(self):
        self.read = {}

    def includes(self, f):
        if f not in self.read:
            quoted, system = [], []
            try:
                text = open(f, errors='replace').read()
            except OSError:
                text = ''
            for kind, name in INCLUDE.findall(text):
                if kind == '<':
                    system.append(name)
                elif os.path.isfile(name):
                    quoted.append(os.path.normpath(name))
                elif os.path.isfile(os.path.join(os.path.dirname(f), name)):
                    quoted.append(os.path.normpath(os.path.join(os.path.dirname(f), name)))
            invoked = set(WORD.findall(' '.join(INVOKED.findall(text))))
            self.read[f] = (quoted, system, invoked)
        return self.read[f]

    def invoked(self, f):
        return self.includes(f)[2]

    def system(self, f):
        return self.includes(f)[1]

    def reach(self, f):
        seen, todo = set(), [f]
        while todo:
            g = todo.pop()
            if g not in seen:
                seen.add(g)
                todo += self.includes(g)[0]
        return seen


def declared(ctags, reached):
    """The names each file declares at namespace scope, and its locals,
    parameters and members."""
    names, inner = collections.defaultdict(set), collections.defaultdict(set)
    out = subprocess.run([ctags, '-x', '--language-force=C++', '--kinds-c++=+pxNAlzZD', '--_xformat=%F\t%N\t%K\t%{scopeKind}',
                          '-L', '-', '-f', '-'], input='\n'.join(reached), capture_output=True, text=True, check=True).stdout
    for line in out.splitlines():
        f, name, kind, scope = (line.split('\t') + ['', ''])[:4]
        if kind in ('member', 'local', 'parameter', 'tparam', 'macroparam') or scope in ('class', 'struct', 'union', 'function'):
            inner[f].add(name)
        else:
            names[f].add(name)
    return names, inner


def flags_of(command):
    """The command without its output and source."""
    out, skip = [], False
    for a in command:
        if skip:
            skip = False
        elif a in ('-o', '-c'):
            skip = True
        else:
            out.append(a)
    return out


def pch_of(command):
    flags = flags_of(command)
    return flags[flags.index('-include') + 1] if '-include' in flags else None


def pch_headers(command):
    """The files the target's precompiled header reads (their names)."""
    flags = flags_of(command)
    if '-include' not in flags:
        return []
    i = flags.index('-include')
    header = flags[i + 1]
    rest = flags[:i] + flags[i + 2:]
    out = subprocess.run(rest + ['-M', '-x', 'c++', header], capture_output=True, text=True).stdout
    return [os.path.basename(w) for w in out.replace('\\\n', ' ').split()[1:]]


class QtHeaders:
    """The file a system include names: a Qt class header (QSqlQuery) stands
    for the header it includes (qsqlquery.h)."""

    def __init__(self, commands):
        dirs = set()
        for command in commands.values():
            dirs |= {command[i + 1] for i, a in enumerate(command[:-1]) if a == '-isystem'}
        self.dirs = sorted(dirs)
        self.known = {}

    def header(self, name):
        if name not in self.known:
            self.known[name] = os.path.basename(name)
            for d in self.dirs:
                path = os.path.join(d, name)
                if os.path.isfile(path) and os.path.getsize(path) < 200:
                    m = re.search(r'#include "([^"]+)"', open(path, errors='replace').read())
                    if m:
                        self.known[name] = os.path.basename(m.group(1))
                    break
        return self.known[name]


def used_words(source):
    text = open(source, errors='replace').read()
    text = MEMBER.sub(' ', STRING.sub('""', COMMENT.sub(' ', text)))
    return set(WORD.findall(text))


def compile_alone(command, source):
    flags = [a for a in flags_of(command) if a not in ('-gsplit-dwarf',)]
    run = subprocess.run(flags + ['-fsyntax-only', source], capture_output=True, text=True)
    return None if run.returncode == 0 else run.stderr


if __name__ == '__main__':
    main()
