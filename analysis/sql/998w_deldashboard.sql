-- Workshop delivery dashboard: the Kesto (delivery notice) rows of a run,
-- one per QN of the selection, read back by the dashboard with "where tm=:x1".

create table tbl_kesto_deldashboard (
  tm     timestamp not null,
  pline  varchar(10) not null,
  seq    integer not null,
  j_no   varchar(22),
  flag6  varchar(5),
  cstyle varchar(35),
  j2_job varchar(10),
  rwo    varchar(10),
  fccs   varchar(10),
  kesto1 varchar(20), seq01 integer, exfty1 date, extm1 time, sqty1 integer,
  kesto2 varchar(20), seq02 integer, exfty2 date, extm2 time, sqty2 integer,
  kesto3 varchar(20), seq03 integer, exfty3 date, extm3 time, sqty3 integer,
  kesto4 varchar(20), seq04 integer, exfty4 date, extm4 time, sqty4 integer,
  kesto5 varchar(20), seq05 integer, exfty5 date, extm5 time, sqty5 integer,
  qty    integer,
  bal    integer,
  teqty  integer,
  bal2   integer,
  acol   varchar(10),
  constraint pk_tbl_kesto_deldashboard primary key (tm, pline, seq)
);

SET TERM ^ ;

-- The notices that take a QN: those whose slot k names it (qn<k> = its cwono1,
-- q<k>line = its line) on its RWO colour; q = the sum of the slot's shares
-- q<k>pqty over that notice's size lines (swung quantity included).
create or alter procedure sp_kesto_qnnotices (pl varchar(10), cw varchar(25), jno varchar(22), job varchar(10),
                                              rwo varchar(10), acol varchar(4))
returns (nseq integer, q integer)
as
begin
  for select x.nseq, sum(coalesce(x.q, 0))
        from (
          select h.seq, (select sum(coalesce(d.q1pqty, 0)) from tbl_kesto_d d
                 where d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol)
            from tbl_kesto_h h
            where h.qn1 = :cw and h.q1line = :pl and h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol
          union all select h.seq, (select sum(coalesce(d.q2pqty, 0)) from tbl_kesto_d d
                 where d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol)
            from tbl_kesto_h h
            where h.qn2 = :cw and h.q2line = :pl and h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol
          union all select h.seq, (select sum(coalesce(d.q3pqty, 0)) from tbl_kesto_d d
                 where d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol)
            from tbl_kesto_h h
            where h.qn3 = :cw and h.q3line = :pl and h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol
          union all select h.seq, (select sum(coalesce(d.q4pqty, 0)) from tbl_kesto_d d
                 where d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol)
            from tbl_kesto_h h
            where h.qn4 = :cw and h.q4line = :pl and h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol
          union all select h.seq, (select sum(coalesce(d.q5pqty, 0)) from tbl_kesto_d d
                 where d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol)
            from tbl_kesto_h h
            where h.qn5 = :cw and h.q5line = :pl and h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol
          union all select h.seq, (select sum(coalesce(d.q6pqty, 0)) from tbl_kesto_d d
                 where d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol)
            from tbl_kesto_h h
            where h.qn6 = :cw and h.q6line = :pl and h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol
          union all select h.seq, (select sum(coalesce(d.q7pqty, 0)) from tbl_kesto_d d
                 where d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol)
            from tbl_kesto_h h
            where h.qn7 = :cw and h.q7line = :pl and h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol
          union all select h.seq, (select sum(coalesce(d.q8pqty, 0)) from tbl_kesto_d d
                 where d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol)
            from tbl_kesto_h h
            where h.qn8 = :cw and h.q8line = :pl and h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol
          union all select h.seq, (select sum(coalesce(d.q9pqty, 0)) from tbl_kesto_d d
                 where d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol)
            from tbl_kesto_h h
            where h.qn9 = :cw and h.q9line = :pl and h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol
          union all select h.seq, (select sum(coalesce(d.q10pqty, 0)) from tbl_kesto_d d
                 where d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol)
            from tbl_kesto_h h
            where h.qn10 = :cw and h.q10line = :pl and h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol
          union all select h.seq, (select sum(coalesce(d.q11pqty, 0)) from tbl_kesto_d d
                 where d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol)
            from tbl_kesto_h h
            where h.qn11 = :cw and h.q11line = :pl and h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol
          union all select h.seq, (select sum(coalesce(d.q12pqty, 0)) from tbl_kesto_d d
                 where d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol)
            from tbl_kesto_h h
            where h.qn12 = :cw and h.q12line = :pl and h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol
          union all select h.seq, (select sum(coalesce(d.q13pqty, 0)) from tbl_kesto_d d
                 where d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol)
            from tbl_kesto_h h
            where h.qn13 = :cw and h.q13line = :pl and h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol
          union all select h.seq, (select sum(coalesce(d.q14pqty, 0)) from tbl_kesto_d d
                 where d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol)
            from tbl_kesto_h h
            where h.qn14 = :cw and h.q14line = :pl and h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol
          union all select h.seq, (select sum(coalesce(d.q15pqty, 0)) from tbl_kesto_d d
                 where d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol)
            from tbl_kesto_h h
            where h.qn15 = :cw and h.q15line = :pl and h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol
          union all select h.seq, (select sum(coalesce(d.q16pqty, 0)) from tbl_kesto_d d
                 where d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol)
            from tbl_kesto_h h
            where h.qn16 = :cw and h.q16line = :pl and h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol
          union all select h.seq, (select sum(coalesce(d.q17pqty, 0)) from tbl_kesto_d d
                 where d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol)
            from tbl_kesto_h h
            where h.qn17 = :cw and h.q17line = :pl and h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol
          union all select h.seq, (select sum(coalesce(d.q18pqty, 0)) from tbl_kesto_d d
                 where d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol)
            from tbl_kesto_h h
            where h.qn18 = :cw and h.q18line = :pl and h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol
          union all select h.seq, (select sum(coalesce(d.q19pqty, 0)) from tbl_kesto_d d
                 where d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol)
            from tbl_kesto_h h
            where h.qn19 = :cw and h.q19line = :pl and h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol
          union all select h.seq, (select sum(coalesce(d.q20pqty, 0)) from tbl_kesto_d d
                 where d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol)
            from tbl_kesto_h h
            where h.qn20 = :cw and h.q20line = :pl and h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol
          union all select h.seq, (select sum(coalesce(d.q21pqty, 0)) from tbl_kesto_d d
                 where d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol)
            from tbl_kesto_h h
            where h.qn21 = :cw and h.q21line = :pl and h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol
          union all select h.seq, (select sum(coalesce(d.q22pqty, 0)) from tbl_kesto_d d
                 where d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol)
            from tbl_kesto_h h
            where h.qn22 = :cw and h.q22line = :pl and h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol
          union all select h.seq, (select sum(coalesce(d.q23pqty, 0)) from tbl_kesto_d d
                 where d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol)
            from tbl_kesto_h h
            where h.qn23 = :cw and h.q23line = :pl and h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol
          union all select h.seq, (select sum(coalesce(d.q24pqty, 0)) from tbl_kesto_d d
                 where d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol)
            from tbl_kesto_h h
            where h.qn24 = :cw and h.q24line = :pl and h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol
          union all select h.seq, (select sum(coalesce(d.q25pqty, 0)) from tbl_kesto_d d
                 where d.seq = h.seq and d.j_no = h.j_no and d.j2_job = h.j2_job and d.rwo = h.rwo and d.acol = h.acol)
            from tbl_kesto_h h
            where h.qn25 = :cw and h.q25line = :pl and h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol
        ) x (nseq, q)
        group by x.nseq
        into :nseq, :q
  do
    suspend;
end^

-- Time of the QN's latest ex-factory round (by date, then round) naming the
-- notice; null when none does.
create or alter procedure sp_kesto_qnexfty_tm (pl varchar(10), sq integer, kesto varchar(20))
returns (etm time)
as
begin
  etm = null;
  select first 1 r.etm
    from (
          select ted1, 1, etm1 from tbl_lwo where pline = :pl and seq = :sq and ekesto1 = :kesto
          union all select ted2, 2, etm2 from tbl_lwo where pline = :pl and seq = :sq and ekesto2 = :kesto
          union all select ted3, 3, etm3 from tbl_lwo where pline = :pl and seq = :sq and ekesto3 = :kesto
          union all select ted4, 4, etm4 from tbl_lwo where pline = :pl and seq = :sq and ekesto4 = :kesto
          union all select ted5, 5, etm5 from tbl_lwo where pline = :pl and seq = :sq and ekesto5 = :kesto
          union all select ted6, 6, etm6 from tbl_lwo where pline = :pl and seq = :sq and ekesto6 = :kesto
          union all select ted7, 7, etm7 from tbl_lwo where pline = :pl and seq = :sq and ekesto7 = :kesto
          union all select ted8, 8, etm8 from tbl_lwo where pline = :pl and seq = :sq and ekesto8 = :kesto
          union all select ted9, 9, etm9 from tbl_lwo where pline = :pl and seq = :sq and ekesto9 = :kesto
          union all select ted10, 10, etm10 from tbl_lwo where pline = :pl and seq = :sq and ekesto10 = :kesto
          union all select ted11, 11, etm11 from tbl_lwo where pline = :pl and seq = :sq and ekesto11 = :kesto
          union all select ted12, 12, etm12 from tbl_lwo where pline = :pl and seq = :sq and ekesto12 = :kesto
          union all select ted13, 13, etm13 from tbl_lwo where pline = :pl and seq = :sq and ekesto13 = :kesto
          union all select ted14, 14, etm14 from tbl_lwo where pline = :pl and seq = :sq and ekesto14 = :kesto
          union all select ted15, 15, etm15 from tbl_lwo where pline = :pl and seq = :sq and ekesto15 = :kesto
    ) r (ted, n, etm)
    order by r.ted desc nulls last, r.n desc
    into :etm;
  suspend;
end^

-- One row per QN with a live ledger row (flag '0') dated x4..x5 in the
-- selection: factory x2 ("KBT" is KB), workshop x3, projects starting with
-- x6, style x7, colour x8 (empty: any). Slots 1..5 are the QN's notices by
-- ex-factory date, then notice; later notices get no slot. qty = scqty,
-- teqty = the QN's ex-factory quantity, bal = qty - the slots' shares,
-- bal2 = max(0, qty - teqty).
create or alter procedure sp_kesto_deldashboard_1 (x1 timestamp, x2 varchar(10), x3 varchar(10), x4 date, x5 date,
                                                   x6 varchar(22), x7 varchar(35), x8 varchar(10))
as
declare variable plant varchar(10);
declare variable pl varchar(10);
declare variable sq integer;
declare variable jno varchar(22);
declare variable flag6 varchar(5);
declare variable cstyle varchar(35);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable fccs varchar(10);
declare variable acol varchar(4);
declare variable cw varchar(25);
declare variable qty integer;
declare variable teqty integer;
declare variable k integer;
declare variable nseq integer;
declare variable kesto varchar(20);
declare variable exfty date;
declare variable etm time;
declare variable q integer;
declare variable shared integer;
declare variable k1 varchar(20);
declare variable n1 integer;
declare variable e1 date;
declare variable t1 time;
declare variable q1 integer;
declare variable k2 varchar(20);
declare variable n2 integer;
declare variable e2 date;
declare variable t2 time;
declare variable q2 integer;
declare variable k3 varchar(20);
declare variable n3 integer;
declare variable e3 date;
declare variable t3 time;
declare variable q3 integer;
declare variable k4 varchar(20);
declare variable n4 integer;
declare variable e4 date;
declare variable t4 time;
declare variable q4 integer;
declare variable k5 varchar(20);
declare variable n5 integer;
declare variable e5 date;
declare variable t5 time;
declare variable q5 integer;
begin
  delete from tbl_kesto_deldashboard where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  if (x1 is null or x4 is null or x5 is null or x4 > x5) then exit;
  plant = upper(trim(coalesce(x2, '')));
  if (plant = 'KBT') then plant = 'KB';
  x3 = trim(coalesce(x3, ''));
  x6 = trim(coalesce(x6, ''));
  x7 = trim(coalesce(x7, ''));
  x8 = trim(coalesce(x8, ''));
  for select distinct l.pline, l.seq from line_shjs l
      where l.dt1 between :x4 and :x5 and l.flag = '0'
        and (:plant = '' or l.tplant = :plant) and (:x3 = '' or l.tshop = :x3)
        and (:x6 = '' or l.j_no starting with :x6) and (:x7 = '' or l.cstyle = :x7) and (:x8 = '' or l.acol = :x8)
      into :pl, :sq
  do
  begin
    jno = null;
    select j_no, flag6, cstyle, j2_job, rwo, fccs, acol, coalesce(scqty, 0), cwono1 from tblshedule
      where pline = :pl and seq = :sq
      into :jno, :flag6, :cstyle, :job, :rwo, :fccs, :acol, :qty, :cw;
    if (jno is not null) then
    begin
      k1 = null; n1 = null; e1 = null; t1 = null; q1 = null; k2 = null; n2 = null; e2 = null; t2 = null; q2 = null; k3 = null; n3 = null; e3 = null; t3 = null; q3 = null; k4 = null; n4 = null; e4 = null; t4 = null; q4 = null; k5 = null; n5 = null; e5 = null; t5 = null; q5 = null;
      k = 0;
      shared = 0;
      for select n.nseq, coalesce(n.q, 0), m.kesto, m.exfty
            from sp_kesto_qnnotices(:pl, :cw, :jno, :job, :rwo, :acol) n
            join tbl_kesto_m m on m.seq = n.nseq
            order by m.exfty, m.seq
            into :nseq, :q, :kesto, :exfty
      do
      begin
        k = k + 1;
        if (k > 5) then leave;
        select etm from sp_kesto_qnexfty_tm(:pl, :sq, :kesto) into :etm;
      if (k = 1) then begin k1 = kesto; n1 = nseq; e1 = exfty; t1 = etm; q1 = q; end
      else if (k = 2) then begin k2 = kesto; n2 = nseq; e2 = exfty; t2 = etm; q2 = q; end
      else if (k = 3) then begin k3 = kesto; n3 = nseq; e3 = exfty; t3 = etm; q3 = q; end
      else if (k = 4) then begin k4 = kesto; n4 = nseq; e4 = exfty; t4 = etm; q4 = q; end
      else if (k = 5) then begin k5 = kesto; n5 = nseq; e5 = exfty; t5 = etm; q5 = q; end
        shared = shared + q;
      end
      select coalesce(sum(teqty), 0) from tbl_lwo where pline = :pl and seq = :sq into :teqty;
      insert into tbl_kesto_deldashboard (tm, pline, seq, j_no, flag6, cstyle, j2_job, rwo, fccs, kesto1, seq01, exfty1, extm1, sqty1, kesto2, seq02, exfty2, extm2, sqty2, kesto3, seq03, exfty3, extm3, sqty3, kesto4, seq04, exfty4, extm4, sqty4, kesto5, seq05, exfty5, extm5, sqty5,
                                          qty, bal, teqty, bal2, acol)
        values (:x1, :pl, :sq, :jno, :flag6, :cstyle, :job, :rwo, :fccs, :k1, :n1, :e1, :t1, :q1, :k2, :n2, :e2, :t2, :q2, :k3, :n3, :e3, :t3, :q3, :k4, :n4, :e4, :t4, :q4, :k5, :n5, :e5, :t5, :q5,
                :qty, :qty - :shared, :teqty, maxvalue(0, :qty - :teqty), :acol);
    end
  end
end^

-- The daily operation report's day: one factory, workshop and as-at date.
create or alter procedure sp_kesto_deldashboard (x1 timestamp, x2 varchar(10), x3 varchar(10), x4 date)
as
begin
  execute procedure sp_kesto_deldashboard_1(:x1, :x2, :x3, :x4, :x4, '', '', '');
end^

SET TERM ; ^
