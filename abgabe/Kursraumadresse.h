// The address under which the teams reach the lecturer's machine: its
// address in the classroom network, never the loopback one.
#pragma once

#include <QHostAddress>
#include <QString>

// The first IPv4 address of a network interface that is up and not the
// loopback, private ranges first; a null address when there is none.
QHostAddress Kursraumadresse();

// "http://192.168.1.20:8080/" (IPv6 in brackets).
QString Abgabeadresse(const QHostAddress& adresse, quint16 port);
